// The software renderer's clock: an animation started by the same events that
// show what it moves is already under way in the first frame that shows it,
// whether the clock was at rest or already running, and so is the home page's
// entrance in the book's very first frame; while something moves, frames come
// a 60 Hz frame apart, not as often as they can be drawn; with no frames
// coming it still keeps time.

#include "Guidemark/shell/app/environment.h"
#include "Guidemark/shell/app/startup.h"
#include "OrmselUI/platform/frameclock.h"
#include "items.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPropertyAnimation>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ormsel;
using namespace Qt::StringLiterals;

namespace {

struct Scene {
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QQuickItem* entering = new QQuickItem(window->contentItem());
    QQuickItem* busy = new QQuickItem(window->contentItem());

    Scene()
    {
        window->resize(120, 80);
        entering->setSize({40, 40});
        entering->setFlag(QQuickItem::ItemHasContents);
        entering->setVisible(false);
        entering->setOpacity(0);
        FrameClock::followWhenSoftware(window.get());
    }
};

} // namespace

class FrameClockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the book's window asks for its frames: without the platform's
        // wait, which otherwise spaces them 5 ms apart by itself.
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }

    void anEntranceIsUnderWayInTheFirstFrameThatShowsIt_data()
    {
        QTest::addColumn<bool>("alreadyRunning");
        QTest::newRow("the clock at rest") << false;
        QTest::newRow("another animation running") << true;
    }

    void anEntranceIsUnderWayInTheFirstFrameThatShowsIt()
    {
        QFETCH(bool, alreadyRunning);
        Scene scene;
        scene.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));

        QPropertyAnimation other(scene.busy, "x");
        if (alreadyRunning) {
            other.setDuration(10000);
            other.setEndValue(100);
            other.start();
            QSignalSpy frame(scene.window.get(), &QQuickWindow::frameSwapped);
            QVERIFY(frame.wait());
        }

        double drawn = -1;
        QObject::connect(scene.window.get(), &QQuickWindow::beforeSynchronizing, scene.window.get(),
                         [&] { if (drawn < 0 && scene.entering->isVisible()) drawn = scene.entering->opacity(); },
                         Qt::DirectConnection);
        QPropertyAnimation entrance(scene.entering, "opacity");
        entrance.setDuration(500);
        entrance.setStartValue(0.0);
        entrance.setEndValue(1.0);
        // One event shows the item and starts its entrance, as a page turn does.
        QMetaObject::invokeMethod(scene.window.get(), [&] {
            scene.entering->setVisible(true);
            entrance.start();
        }, Qt::QueuedConnection);

        QTRY_VERIFY(drawn >= 0);
        QVERIFY2(drawn > 0, "the first frame showed the entrance at its start");
    }

    // The window is shown while it is built, and so is the page, whose
    // entrances start then: the frame that first shows the window shows them.
    void theBooksFirstFrameShowsItsEntranceBegun()
    {
        QTemporaryDir dir;
        QSettings defaults(dir.filePath(u"defaults.ini"_s), QSettings::IniFormat);
        QQmlApplicationEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        Launch launch;
        launch.environment = fixedEnvironment({});
        launch.defaults = &defaults;
        start(engine, std::move(launch));
        openWindow(engine);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        QVERIFY(window);
        QQuickItem* hero = testing::findItem(window->contentItem(), u"hero"_s);
        QVERIFY(hero);

        double drawn = -1;
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] {
            if (drawn < 0)
                drawn = hero->opacity();
        }, Qt::DirectConnection);
        QEventLoop drawing;
        QObject::connect(window, &QQuickWindow::frameSwapped, &drawing, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(10000, &drawing, &QEventLoop::quit);
        drawing.exec();

        QVERIFY(drawn >= 0);
        QVERIFY2(drawn > 0, "the first frame showed the hero at the start of its entrance");
    }

    void framesComeAFrameApartWhileSomethingMoves()
    {
        Scene scene;
        scene.entering->setVisible(true);
        scene.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(scene.window.get()));

        QElapsedTimer clock;
        clock.start();
        QList<qint64> began;
        QObject::connect(scene.window.get(), &QQuickWindow::beforeSynchronizing, scene.window.get(),
                         [&] { began << clock.nsecsElapsed(); }, Qt::DirectConnection);
        QPropertyAnimation moving(scene.entering, "x");
        moving.setDuration(300);
        moving.setEndValue(80);
        moving.start();
        QTRY_COMPARE(moving.state(), QAbstractAnimation::Stopped);

        QVERIFY2(began.size() > 4, "the moving item was hardly drawn");
        for (qsizetype i = 2; i < began.size(); ++i) {
            const double apart = double(began[i] - began[i - 1]) / 1e6;
            QVERIFY2(apart > FrameClock::kFrame - 1, qPrintable(QStringLiteral("frames %1 ms apart").arg(apart)));
        }
    }

    void keepsTimeWhileTheWindowDrawsNothing()
    {
        Scene scene;
        QPropertyAnimation entrance(scene.entering, "opacity");
        entrance.setDuration(60);
        entrance.setEndValue(1.0);
        entrance.start();
        QTRY_COMPARE(entrance.state(), QAbstractAnimation::Stopped);
        QCOMPARE(scene.entering->opacity(), 1.0);
    }
};

QTEST_MAIN(FrameClockTest)
#include "tst_frameclock.moc"
