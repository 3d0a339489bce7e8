#include "startup.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(OrmselUIPlugin)
Q_IMPORT_QML_PLUGIN(GuidemarkPlugin)

namespace {

// Without a display Qt would abort with a backtrace about xcb; say it plainly.
bool hasDisplay()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay()) {
        std::fputs("Guidemark needs a display to open its window and there is none here; to take a picture "
                   "instead, run it with QT_QPA_PLATFORM=offscreen SNAP_FILE=/tmp/page.png.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QQuickWindow::setDefaultAlphaBuffer(false);
    QGuiApplication app(argc, argv);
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
