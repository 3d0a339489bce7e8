#include "snap.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>
#include <memory>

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
