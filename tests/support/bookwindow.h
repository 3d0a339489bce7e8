#pragma once

// The book's real window opened on a page, with a motion remembered in its
// own defaults file, a clock the test moves, and the book's own chapters
// unless the test routes them elsewhere.

#include "book.h"
#include "router.h"
#include "startup.h"

#include "manualtime.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace ormsel::testing {

struct BookWindow {
    BookWindow(const QString& page, const QString& motion, Router router = Router())
    {
        defaults.setValue(Book::kMotionKey, motion);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        book = new Book(BookSetup{fixedEnvironment({{QStringLiteral("SNAP_PAGE"), page}}), &defaults,
                                  time.services(), std::move(router)},
                        &engine);
        Book::attach(engine, *book);
        QQmlComponent component(&engine, kMainWindow);
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        error = component.errorString();
    }

    // Declared in the order they may be torn down backwards: the window goes
    // first, then the engine with the book, then the clock the store used.
    QTemporaryDir dir;
    QSettings defaults{dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    ManualTime time;
    QQmlEngine engine;
    Book* book = nullptr;
    std::unique_ptr<QQuickWindow> window;
    QString error;
};

} // namespace ormsel::testing
