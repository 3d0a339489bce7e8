#include "Guidemark/shell/snap.h"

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

// Writes `bytes` into what `path` names as it is (a device, a pipe), never
// putting a file in its place. A pipe that nobody reads takes nothing, and a
// reader who leaves half way costs the picture, not the book.
bool writeInPlace(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Open without waiting for a reader; then write at the reader's pace.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    sigset_t pipe;
    sigset_t before;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    sigset_t pending;
    sigpending(&pending);
    const bool pipeWasPending = sigismember(&pending, SIGPIPE);

    qsizetype written = 0;
    int failure = 0;
    while (written < bytes.size() && !failure) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0)
            written += n;
        else if (n == 0 || errno != EINTR)
            failure = n == 0 ? EIO : errno;
    }
    if (failure == EPIPE && !pipeWasPending) {
        const timespec now{};
        sigtimedwait(&pipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return ::close(fd) == 0 && !failure;
}

} // namespace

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
    wait(scheduler, seconds, context, [path = *path, window = std::move(window)] { capture(window(), path); });
}

bool Snap::capture(QQuickWindow* window, const QString& path)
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
        return writer.write(image) && writeInPlace(path, png);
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
