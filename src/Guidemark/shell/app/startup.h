#pragma once

// Start-up, in its order: the book state, the brand fonts, the snapshot, and
// with SNAP_DEMO a few demonstration events 1.2 s later. The caller then
// opens the window (`openWindow`), which reads the book from its engine.
//
//   ormsel::start(engine, std::move(launch));
//   ormsel::openWindow(engine);

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/app/environment.h"
#include "Guidemark/shell/app/snap.h"
#include "OrmselCore/services.h"
#include "OrmselUI/text/fonts.h"

#include <QPalette>
#include <QString>
#include <QUrl>

class QQmlApplicationEngine;
class QQmlEngine;
class QSettings;

namespace ormsel {

inline const QUrl kMainWindow{QStringLiteral("qrc:/qt/qml/Guidemark/shell/app/Main.qml")};

// The time between start and the demonstration events.
inline constexpr double kSeedDelay = 1.2;

struct Launch {
    Environment environment = processEnvironment();
    QSettings* defaults = nullptr;
    Services services;
    Snap::WindowFinder window = Snap::firstVisibleWindow;
    // Registers the brand fonts (after looking up the resource bundle, which
    // stops the program when it is missing); a test may leave them alone.
    std::function<void()> registerFonts = Fonts::registerFonts;
    // Pages built ahead in idle time (BookSetup::buildAhead).
    bool buildAhead = true;
};

// The window's colours whatever the desktop's theme: ink on white paper.
QPalette lightPalette();

// Creates the book for `engine` (owned by the engine) and runs start-up. The
// fonts register on a thread of their own, beside the loading of the window.
Book* start(QQmlEngine& engine, Launch launch);

// Loads the window's types while the fonts register, then, once they are
// in, makes the window (`kMainWindow`), with smooth outlines
// (askForSmoothOutlines).
void openWindow(QQmlApplicationEngine& engine);

// The demonstration events: "bubbles" gives a release, a decision and a
// failure in the corner; any other value gives an incident.
void seed(Book& book, const QString& value);

} // namespace ormsel
