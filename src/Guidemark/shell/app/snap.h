#pragma once

// A picture of the running book without anyone at the keyboard: with
// SNAP_FILE set, the book's window is written as a PNG to that path
// SNAP_DELAY seconds after start (2 when absent or not a number), once, and
// the book keeps running. Every failure is silent: the file is simply not
// written.

#include "Guidemark/shell/app/environment.h"
#include "OrmselCore/services.h"

#include <QString>
#include <QStringView>

#include <functional>

class QObject;
class QQuickWindow;

namespace ormsel {

class Snap {
public:
    static constexpr double kDefaultDelay = 2;
    // How long a pipe's reader may take nothing before the picture is given up.
    static constexpr double kPatienceSeconds = 5;

    using WindowFinder = std::function<QQuickWindow*()>;

    // Seconds from a SNAP_DELAY text: one decimal number (an optional sign,
    // digits with an optional fraction, an optional exponent) and nothing
    // else, or 2. A number too large for a double is an endless wait.
    static double delay(QStringView text);

    // Schedules the capture when the environment asks for one. The capture
    // is dropped with `context`; it draws whatever window `window` finds then.
    static void arm(const Environment& environment, Scheduler& scheduler, const QObject* context,
                    WindowFinder window = firstVisibleWindow);

    // Draws the window as it is now and writes it to `path` as PNG, creating
    // or replacing the file; a device or a pipe there (or a link to one) is
    // written into and stays what it is. False when nothing was written.
    // Into a pipe the picture goes as its reader takes it, after this returns
    // (true then says it is on its way), and `scheduler` says when a reader
    // who takes nothing has had long enough.
    static bool capture(QQuickWindow* window, const QString& path, Scheduler& scheduler = systemScheduler());

    // Writes `bytes` into the device or pipe at `path` from the event loop,
    // never waiting for it: what the target takes now goes at once, the rest
    // as it makes room, and all of it is given up when it takes nothing for
    // kPatienceSeconds or `owner` goes first. False when the target cannot be
    // opened without waiting (a pipe with no reader) or fails at once.
    static bool writeInPlace(const QString& path, const QByteArray& bytes, Scheduler& scheduler, QObject* owner);

    // The first visible window of the application, in window order.
    static QQuickWindow* firstVisibleWindow();
};

} // namespace ormsel
