#include "Guidemark/shell/app/startup.h"

#include "Guidemark/shell/kit/cast.h"
#include "OrmselUI/platform/bundle.h"
#include "OrmselUI/platform/frameclock.h"
#include "OrmselUI/design/tokens.h"
#include "OrmselUI/paint/paths.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QThreadPool>

#include <future>

using namespace Qt::StringLiterals;

namespace ormsel {

namespace {

void nothing() {}

// The fonts register once per process, as the registry itself does.
std::future<void>& fontsRegistering()
{
    static std::future<void> registering;
    return registering;
}

// What the software renderer needs to draw a frame on time, set before the
// book's window asks for its first one.
void prepareSoftwareDrawing()
{
    // The platform hands a window the frame it asks for 5 ms later, to gather
    // what changes meanwhile. The frame clock spaces the frames itself, so
    // the frame a click asks for is drawn at once. A value set outside stays.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Qt's painter splits every blend of more than about a hundred spans
    // across the global thread pool and waits for the parts. A letter drawn
    // at partial opacity, as every entrance draws it, is a span per pixel, so
    // each letter waited on several threads in turn; with one thread it waits
    // on one, and a page's first frame draws in about two thirds of the time.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

// The modules the window's files import. Each sets itself up on this thread
// as it is first imported; the loader thread, left to import them, would stop
// at each to wait for this one.
constexpr char kWindowModules[] = "import QtQuick\n"
                                  "import QtQml.Models\n"
                                  "import QtQuick.Templates as T\n"
                                  "import QtQuick.Shapes\n"
                                  "import OrmselUI\n"
                                  "import Guidemark\n"
                                  "QtObject {}\n";

// Loads the window's types, and the fonts. The modules are imported here
// first; the types then load on the engine's loader thread while this one
// waits for the fonts and readies the faces nearly every screen sets, which
// making the window would otherwise do face after face once the types are in.
void loadTypes(QQmlEngine& engine, QQmlComponent& types)
{
    {
        // Named as if it stood beside the window's files; no file is read.
        QQmlComponent modules(&engine);
        modules.setData(kWindowModules, QUrl(u"qrc:/qt/qml/Guidemark/shell/app/Modules.qml"_s));
    }
    types.loadUrl(kMainWindow, QQmlComponent::Asynchronous);
    if (fontsRegistering().valid())
        fontsRegistering().get();
    for (const QFont& face : Fonts::everydayFaces())
        Fonts::ready(face);
}

} // namespace

QPalette lightPalette()
{
    QPalette palette{QColor(tokens::soft), QColor(tokens::white)};
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        palette.setColor(role, QColor(tokens::ink));
    palette.setColor(QPalette::Base, QColor(tokens::white));
    palette.setColor(QPalette::AlternateBase, QColor(tokens::soft));
    palette.setColor(QPalette::ToolTipBase, QColor(tokens::white));
    palette.setColor(QPalette::Highlight, QColor(tokens::magma));
    palette.setColor(QPalette::HighlightedText, QColor(tokens::white));
    palette.setColor(QPalette::PlaceholderText, QColor(tokens::placeholder));
    palette.setColor(QPalette::Link, QColor(tokens::magma));
    return palette;
}

Book* start(QQmlEngine& engine, Launch launch)
{
    auto* book = new Book(BookSetup{launch.environment, launch.defaults, launch.services, Router(), &systemPasteboard(), launch.buildAhead}, &engine);
    Book::attach(engine, *book);

    if (launch.registerFonts) {
        // Found here, on the main thread: without its bundle the book stops.
        Bundle::module();
        fontsRegistering() = std::async(std::launch::async, std::move(launch.registerFonts));
    }

    Snap::arm(launch.environment, *launch.services.scheduler, book, std::move(launch.window));

    if (const std::optional<QString> demo = launch.environment(u"SNAP_DEMO"_s)) {
        launch.services.scheduler->after(kSeedDelay, book, [book, value = *demo] { seed(*book, value); });
    }
    return book;
}

void openWindow(QQmlApplicationEngine& engine)
{
    // A window takes the default format as it is made, so asking here is in
    // time, and wherever the book is opened from it asks the same.
    askForSmoothOutlines();
    // The types stay loaded in the engine for the window made below, which
    // waits for those still loading.
    QQmlComponent types(&engine);
    loadTypes(engine, types);
    // After the fonts, whose thread reads the environment too.
    if (FrameClock::drawsInSoftware())
        prepareSoftwareDrawing();
    // The first page's types load on the loader thread while the window is
    // made, before the page is.
    QQmlComponent firstPage(&engine);
    if (const Book* book = Book::of(&engine))
        firstPage.loadUrl(book->viewOf(book->page()), QQmlComponent::Asynchronous);
    engine.load(kMainWindow);
    for (QObject* root : engine.rootObjects())
        FrameClock::followWhenSoftware(qobject_cast<QQuickWindow*>(root));
}

void seed(Book& book, const QString& value)
{
    Comm& comm = *book.comm();
    if (value == u"bubbles") {
        comm.send({Subject::Release, u"approved"_s, Source::You, Ask::None, Outcome::Ok, u"v0.2.0"_s});
        comm.send(cast::plaqoQuestion(), {{u"Per Card"_s, nothing}, {u"Per Person"_s, nothing}});
        comm.send(cast::exportFailure());
        return;
    }
    comm.send(cast::incident(), {{u"Resolve"_s, [store = &comm] { store->clear(); }}});
}

} // namespace ormsel
