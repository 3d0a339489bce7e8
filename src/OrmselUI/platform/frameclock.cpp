#include "OrmselUI/platform/frameclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <utility>

namespace ormsel {

namespace {

// A frame asked for waits this many passes of the event loop after the last
// request, and at most kMostPasses after the first.
constexpr int kPasses = 3;
constexpr int kMostPasses = 9;

} // namespace

bool FrameClock::drawsInSoftware()
{
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::Software)
        return true;
    // Until the first window is made, the renderer is only asked for: by
    // name, in code or in the environment.
    QString backend = QQuickWindow::sceneGraphBackend();
    if (backend.isEmpty())
        backend = qEnvironmentVariable("QT_QUICK_BACKEND");
    return backend == QLatin1String("software");
}

void FrameClock::followWhenSoftware(QQuickWindow* window)
{
    if (!window || !drawsInSoftware())
        return;
    (new FrameClock(window))->install();
}

FrameClock::FrameClock(QQuickWindow* window) : QAnimationDriver(window), m_window(window), m_watched(window)
{
    m_frames.start();
    window->installEventFilter(this);
}

void FrameClock::start()
{
    m_time = 0;
    m_wall.start();
    QAnimationDriver::start();
    if (m_window)
        m_window->update();
    m_pace.start(2 * kFrame, Qt::PreciseTimer, this);
}

void FrameClock::stop()
{
    m_pace.stop();
    QAnimationDriver::stop();
}

void FrameClock::step(Step at)
{
    // A frame is seen a frame after it begins; its animations are stepped
    // to that moment. The clock never goes back.
    const qint64 wall = m_wall.elapsed();
    m_time = std::max(m_time, at == Step::Frame ? wall + kFrame : wall);
    advance();
}

void FrameClock::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_due.timerId()) {
        m_due.stop();
        askForFrame();
        return;
    }
    if (event->timerId() != m_pace.timerId()) {
        QAnimationDriver::timerEvent(event);
        return;
    }
    // No frame came for two frames: the window is not drawing; keep time.
    if (!m_window || !m_window->isExposed()) {
        step(Step::Alone);
        m_pace.start(kFrame, Qt::PreciseTimer, this);
        return;
    }
    m_window->update();
    m_pace.start(2 * kFrame, Qt::PreciseTimer, this);
}

void FrameClock::askForFrame()
{
    // Behind whatever the events before it queued, a later request's too: an
    // animation they started reaches this clock only two or three passes of
    // the event loop after the request, and the frame is to show it.
    if (m_passesLeft > 0) {
        if (m_passesTaken < kMostPasses)
            m_passesLeft = kPasses;
        return;
    }
    if (m_due.isActive())
        return;
    const qint64 early = m_frameBegan + kFrame - m_frames.elapsed();
    if (early > 0) {
        m_due.start(int(early), Qt::PreciseTimer, this);
        return;
    }
    m_passesLeft = kPasses;
    m_passesTaken = 0;
    pass();
}

void FrameClock::pass()
{
    QMetaObject::invokeMethod(this, [this] {
        ++m_passesTaken;
        if (--m_passesLeft > 0) {
            pass();
            return;
        }
        deliverFrame();
    }, Qt::QueuedConnection);
}

void FrameClock::deliverFrame()
{
    if (!m_window)
        return;
    if (isRunning())
        step(Step::Frame);
    m_frameBegan = m_frames.elapsed();
    m_delivering = true;
    if (std::exchange(m_exposed, false)) {
        if (m_window->isExposed()) {
            QExposeEvent exposure(QRect(QPoint(0, 0), m_window->size()));
            QCoreApplication::sendEvent(m_window, &exposure);
        }
    } else {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window, &request);
    }
    m_delivering = false;
    if (isRunning())
        m_pace.start(kFrame, Qt::PreciseTimer, this);
}

bool FrameClock::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as an object: while the window is torn down it is no longer a
    // QQuickWindow, and its last events still pass through here.
    if (watched != m_watched || m_delivering)
        return QAnimationDriver::eventFilter(watched, event);
    if (event->type() == QEvent::UpdateRequest) {
        askForFrame();
        return true;
    }
    if (event->type() == QEvent::Expose && m_window && m_window->isExposed()) {
        // The events that showed the window start its entrances only as
        // they run, after the exposure: drawn at once, the first frame would
        // show every entrance at its start.
        m_exposed = true;
        askForFrame();
        return true;
    }
    return QAnimationDriver::eventFilter(watched, event);
}

} // namespace ormsel
