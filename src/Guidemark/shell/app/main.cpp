#include "Guidemark/shell/app/startup.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <xcb/xcb.h>

namespace {

constexpr const char* kTakeAPicture =
    "; to take a picture instead, run it with QT_QPA_PLATFORM=offscreen SNAP_FILE=/tmp/page.png.\n";

// Without a display Qt would abort with a backtrace about xcb; say it plainly.
bool hasDisplay()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// A display that is named but does not answer ends in Qt's own abort while
// the application is made. While one of these lives, that abort becomes the
// same plain word and a failing exit, with what Qt said on the way after it
// (so the cause can still be found), or what Qt said is passed on once the
// application is made.
class DisplayGuard {
public:
    DisplayGuard() { s_before = qInstallMessageHandler(hold); }
    ~DisplayGuard()
    {
        qInstallMessageHandler(s_before);
        for (const Held& message : std::as_const(s_held)) {
            const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                             message.category.constData());
            s_before(message.type, context, message.text);
        }
        s_held.clear();
    }
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    struct Held {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtFatalMsg) {
            s_held.append({type, context.file, context.function, context.category, context.line, text});
            return;
        }
        const QByteArray named = qEnvironmentVariableIsSet("DISPLAY")
                                     ? "DISPLAY=" + qgetenv("DISPLAY")
                                     : "WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr, "Guidemark needs a display to open its window and none could be opened at %s%s",
                     named.constData(), kTakeAPicture);
        std::fputs("Qt said:\n", stderr);
        for (const Held& message : std::as_const(s_held))
            std::fprintf(stderr, "  %s\n", qUtf8Printable(message.text));
        std::fprintf(stderr, "  %s\n", qUtf8Printable(text));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    static inline QtMessageHandler s_before = nullptr;
    static inline QList<Held> s_held;
};

// An X server that has just lost its last client starts over, and for that
// moment turns away whoever connects (a book started right after another one
// quit, or was killed), though it answers again a few milliseconds later.
// Until Qt has a connection of its own, one of these waits that moment out
// and holds a connection open, so that the server has a client and does not
// start over in the middle of Qt's. A server that never answers is left for
// Qt to report.
class XServerHold {
public:
    explicit XServerHold(const char* display)
    {
        using namespace std::chrono_literals;
        const auto giveUp = std::chrono::steady_clock::now() + 2s;
        for (;;) {
            m_connection = xcb_connect(display, nullptr);
            if (!xcb_connection_has_error(m_connection))
                return;
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            if (std::chrono::steady_clock::now() >= giveUp)
                return;
            std::this_thread::sleep_for(50ms);
        }
    }
    ~XServerHold()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    XServerHold(const XServerHold&) = delete;
    XServerHold& operator=(const XServerHold&) = delete;

private:
    xcb_connection_t* m_connection = nullptr;
};

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "Guidemark needs a display to open its window and there is none here%s", kTakeAPicture);
        return EXIT_FAILURE;
    }
    QQuickWindow::setDefaultAlphaBuffer(false);
    // A platform named outside says for itself what went wrong.
    std::unique_ptr<DisplayGuard> guard;
    std::unique_ptr<XServerHold> server;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        guard = std::make_unique<DisplayGuard>();
        if (qEnvironmentVariableIsSet("DISPLAY"))
            server = std::make_unique<XServerHold>(qgetenv("DISPLAY").constData());
    }
    QGuiApplication app(argc, argv);
    server.reset();
    guard.reset();
    QGuiApplication::setOrganizationName(QStringLiteral("Ormsel"));
    QGuiApplication::setApplicationName(QStringLiteral("Guidemark"));
    // The book is light whatever the desktop's theme.
    QGuiApplication::setPalette(ormsel::lightPalette());

    QSettings defaults;
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(EXIT_FAILURE); }, Qt::QueuedConnection);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    ormsel::Launch launch;
    launch.defaults = &defaults;
    ormsel::start(engine, std::move(launch));
    ormsel::openWindow(engine);
    return app.exec();
}
