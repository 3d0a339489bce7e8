#include "Guidemark/shell/startup.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <memory>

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
// same plain word and a failing exit, and what Qt said on the way is dropped
// with it (or passed on, once the application is made).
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
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    static inline QtMessageHandler s_before = nullptr;
    static inline QList<Held> s_held;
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
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        guard = std::make_unique<DisplayGuard>();
    QGuiApplication app(argc, argv);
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
