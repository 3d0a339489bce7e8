#pragma once

// The book's real window opened on a page, with a motion remembered in its
// own defaults file, the book's own chapters unless the test routes them
// elsewhere, and time that moves only when the test says: advance(0.3) lets
// 0.3 s pass for the book's scheduler and for Qt Quick's animations together,
// frame by frame, drawing a frame before and after as a real window would.
// What the book copies lands in `pasteboard`, never on the machine's clipboard.
// With `buildAhead`, the page area builds its pages ahead as the book does,
// in slices on the test's time. Random draws come from `random` when given
// (it must outlive the window). Any warning while it is open fails the test,
// unless the test expects it (QTest::ignoreMessage).

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/app/router.h"
#include "Guidemark/shell/app/startup.h"

#include "animationclock.h"
#include "items.h"
#include "manualtime.h"
#include "recordedpasteboard.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace ormsel::testing {

struct BookWindow {
    BookWindow(const QString& page, const QString& motion, Router router = Router(), bool buildAhead = false,
               Random* random = nullptr)
    {
        failOnWarnings();
        defaults.setValue(Book::kMotionKey, motion);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        book = new Book(BookSetup{fixedEnvironment({{QStringLiteral("SNAP_PAGE"), page}}), &defaults,
                                  random ? time.services(random) : time.services(), std::move(router),
                                  &pasteboard, buildAhead},
                        &engine);
        Book::attach(engine, *book);
        QQmlComponent component(&engine, kMainWindow);
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        error = component.errorString();
    }

    void advance(double seconds)
    {
        frame();
        clock.step(seconds, [this](double dt) {
            time.advance(dt);
            settle();
        });
        frame();
    }

    // Runs what is queued (deliveries, polish, pages going), then draws a frame.
    void frame()
    {
        settle();
        if (window)
            window->grabWindow();
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The item of that objectName anywhere in the window.
    QQuickItem* item(const QString& name) const { return window ? findItem(window->contentItem(), name) : nullptr; }

    // Declared in the order they may be torn down backwards: the window goes
    // first, then the engine with the book, then the clocks the store and
    // the animations used.
    AnimationClock clock;
    QTemporaryDir dir;
    QSettings defaults{dir.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    ManualTime time;
    RecordedPasteboard pasteboard;
    QQmlEngine engine;
    Book* book = nullptr;
    std::unique_ptr<QQuickWindow> window;
    QString error;
};

} // namespace ormsel::testing
