#include "Guidemark/shell/app/snap.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>
#include <memory>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ormsel {

namespace {

// A timer holds at most kLongestDelaySeconds, so a longer wait is made of
// several in a row and still ends when it was asked to.
void wait(Scheduler& scheduler, double seconds, const QObject* context, std::function<void()> task)
{
    if (seconds <= kLongestDelaySeconds) {
        scheduler.after(seconds, context, std::move(task));
        return;
    }
    scheduler.after(kLongestDelaySeconds, context,
                    [&scheduler, rest = seconds - kLongestDelaySeconds, context, task = std::move(task)]() mutable {
                        wait(scheduler, rest, context, std::move(task));
                    });
}

// One write of what is left, without waiting. A reader who has left raises
// SIGPIPE, which would end the book: it is held back for this write and
// taken off again, unless one was already waiting for someone else.
ssize_t writeNow(int fd, const char* data, qsizetype size)
{
    sigset_t pipe;
    sigset_t before;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    sigset_t pending;
    sigpending(&pending);
    const bool pipeWasPending = sigismember(&pending, SIGPIPE);

    ssize_t n;
    do
        n = ::write(fd, data, size_t(size));
    while (n < 0 && errno == EINTR);
    const int failure = n < 0 ? errno : 0;
    if (failure == EPIPE && !pipeWasPending) {
        const timespec now{};
        sigtimedwait(&pipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = failure;
    return n;
}

// Pours a picture into a pipe or a device as fast as its reader takes it,
// from the event loop: the book never waits on the write, and a reader who
// takes nothing for kPatienceSeconds loses the picture, not the book. Goes
// with its owner (the window) when the book closes half way.
class Pour final : public QObject {
public:
    Pour(int fd, QByteArray bytes, Scheduler& scheduler, QObject* owner)
        : QObject(owner), m_fd(fd), m_bytes(std::move(bytes)), m_scheduler(scheduler),
          m_ready(fd, QSocketNotifier::Write, this)
    {
        m_ready.setEnabled(false);
        connect(&m_ready, &QSocketNotifier::activated, this, [this] { pour(); });
    }
    ~Pour() override { close(); }
    Pour(const Pour&) = delete;
    Pour& operator=(const Pour&) = delete;

    // Writes what the target takes now. False when it failed, or took it all
    // but could not be closed; either way nothing is left to do then.
    bool start()
    {
        pour();
        return !m_failed;
    }

private:
    void pour()
    {
        if (m_fd < 0)
            return;
        while (m_written < m_bytes.size()) {
            const ssize_t n = writeNow(m_fd, m_bytes.constData() + m_written, m_bytes.size() - m_written);
            if (n > 0) {
                m_written += n;
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                wait();
                return;
            }
            finish(false);
            return;
        }
        finish(true);
    }

    // Waits for room in the target, and looks again after a while whether
    // the reader took anything meanwhile.
    void wait()
    {
        m_ready.setEnabled(true);
        if (m_watching)
            return;
        m_watching = true;
        m_scheduler.after(Snap::kPatienceSeconds, this, [this, seen = m_written] {
            m_watching = false;
            if (m_fd < 0)
                return;
            if (m_written == seen)
                finish(false);
            else
                wait();
        });
    }

    void finish(bool whole)
    {
        m_failed = !(close() && whole);
        deleteLater();
    }

    bool close()
    {
        if (m_fd < 0)
            return true;
        m_ready.setEnabled(false);
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        return closed;
    }

    int m_fd;
    QByteArray m_bytes;
    Scheduler& m_scheduler;
    QSocketNotifier m_ready;
    qsizetype m_written = 0;
    bool m_watching = false;
    bool m_failed = false;
};

} // namespace

bool Snap::writeInPlace(const QString& path, const QByteArray& bytes, Scheduler& scheduler, QObject* owner)
{
    // Without O_NONBLOCK the open itself would wait for a reader to come.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    return (new Pour(fd, bytes, scheduler, owner))->start();
}

double Snap::delay(QStringView text)
{
    // Digits only in ASCII, and no white space, hexadecimal, infinity or
    // not-a-number: those are not the numbers a delay is written in.
    static const QRegularExpression number(
        u"\\A[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?\\z"_s);
    if (!number.match(text.toString()).hasMatch())
        return kDefaultDelay;
    // Out of range is not an error here: the C locale gives an infinity for a
    // number too large and zero for one too small, which is what they mean.
    bool inRange = false;
    return QLocale::c().toDouble(text, &inRange);
}

void Snap::arm(const Environment& environment, Scheduler& scheduler, const QObject* context, WindowFinder window)
{
    const std::optional<QString> path = environment(u"SNAP_FILE"_s);
    if (!path)
        return;
    const double seconds = delay(environment(u"SNAP_DELAY"_s).value_or(QString()));
    if (std::isinf(seconds) && seconds > 0)
        return;
    wait(scheduler, seconds, context, [&scheduler, path = *path, window = std::move(window)] {
        capture(window(), path, scheduler);
    });
}

bool Snap::capture(QQuickWindow* window, const QString& path, Scheduler& scheduler)
{
    if (!window || !window->isVisible())
        return false;
    const QImage image = window->grabWindow();
    if (image.isNull())
        return false;
    // Something there that is neither a file nor a folder (a device, a pipe,
    // or a link to one) is written into, never replaced by a file.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        return writer.write(image) && writeInPlace(path, png, scheduler, window);
    }
    // The file is replaced only once the whole picture is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return false;
    return file.commit();
}

QQuickWindow* Snap::firstVisibleWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

} // namespace ormsel
