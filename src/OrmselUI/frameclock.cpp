#include "OrmselUI/frameclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>

namespace ormsel {

namespace {

// One frame of a 60 Hz display, in milliseconds.
constexpr qint64 kFrame = 16;
// What the platform waits between asking for a frame and delivering it.
constexpr int kPlatformWait = 5;

} // namespace

void FrameClock::followWhenSoftware(QQuickWindow* window)
{
    const bool software = QQuickWindow::graphicsApi() == QSGRendererInterface::Software
                          || QQuickWindow::sceneGraphBackend() == QLatin1String("software");
    if (!window || !software)
        return;
    (new FrameClock(window))->install();
}

FrameClock::FrameClock(QQuickWindow* window) : QAnimationDriver(window), m_window(window), m_watched(window)
{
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

void FrameClock::deferFrame(int passes)
{
    // Behind whatever the events before it queued: an animation they started
    // is registered only a pass or two of the event loop later, and the frame
    // is to show it.
    QMetaObject::invokeMethod(this, [this, passes] {
        if (passes > 1) {
            deferFrame(passes - 1);
            return;
        }
        m_deferred = false;
        if (!m_window)
            return;
        if (isRunning())
            step(Step::Frame);
        QEvent request(QEvent::UpdateRequest);
        m_delivering = true;
        QCoreApplication::sendEvent(m_window, &request);
        m_delivering = false;
        if (isRunning())
            m_pace.start(int(kFrame) - kPlatformWait, Qt::PreciseTimer, this);
    }, Qt::QueuedConnection);
}

bool FrameClock::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as an object: while the window is torn down it is no longer a
    // QQuickWindow, and its last events still pass through here.
    if (watched != m_watched || m_delivering)
        return QAnimationDriver::eventFilter(watched, event);
    if (event->type() == QEvent::UpdateRequest) {
        if (!m_deferred) {
            m_deferred = true;
            deferFrame(2);
        }
        return true;
    }
    if (event->type() == QEvent::Expose && isRunning())
        step(Step::Frame);
    return QAnimationDriver::eventFilter(watched, event);
}

} // namespace ormsel
