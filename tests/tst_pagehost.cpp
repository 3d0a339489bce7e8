// The page area with its pages built ahead, as the book runs it: a page
// built hidden has started nothing and takes no focus; shown, it behaves as a
// page built that moment; what one visit started never reaches the next; and
// a page still being built when its window goes is finished, never left half.
// A page built to be shown at once draws its first screen first: the sections
// below come after its first frame, and what each shows starts from the frame
// that first shows it.

#include "Guidemark/chapters/communication/communication.h"
#include "OrmselUI/layout/fold.h"
#include "bookwindow.h"

#include <QPointer>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace ormsel;
using namespace Qt::StringLiterals;

namespace {

// The page of `type` (the QML file's name) among the host's hidden ones.
QQuickItem* builtAhead(QQuickItem* host, QByteArrayView type)
{
    for (QQuickItem* page : host->childItems()) {
        if (!page->isVisible() && QByteArrayView(page->metaObject()->className()).startsWith(type))
            return page;
    }
    return nullptr;
}

bool inside(const QQuickItem* item, const QQuickItem* page)
{
    for (; item; item = item->parentItem()) {
        if (item == page)
            return true;
    }
    return false;
}

// What Qt and the engine say while `run` runs, a line for each message.
QString saidDuring(const std::function<void()>& run)
{
    static QStringList said;
    said.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        said << text;
    });
    run();
    qInstallMessageHandler(before);
    return said.join(u'\n');
}

int storeSize(const Comm& comm)
{
    return int(comm.items().size() + comm.log().size());
}

} // namespace

class PageHostTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_open.reset(); }

    void aPageBuiltAheadStartsWhenShown();
    void nothingRunsOnceEveryPageIsBuilt();
    void hiddenPagesTakeNoFocus();
    void workOfAnEarlierVisitNeverReachesTheNext_data();
    void workOfAnEarlierVisitNeverReachesTheNext();
    void aFreshPageSaysNothing();
    void aPageUnderwayIsFinishedWhenNeeded();
    void quittingLeavesNothingHalfMade();
    void theFirstScreenComesFirst();
    void aReaderWhoScrollsMeetsNoEmptySection();
    void aPageLeftBeforeItSettlesBuildsNoMore();

private:
    void open(const QString& page, const QString& motion = u"expressive"_s)
    {
        m_open = std::make_unique<testing::BookWindow>(page, motion, Router(), true);
        QVERIFY2(m_open->window, qPrintable(m_open->error));
        QVERIFY(QTest::qWaitForWindowExposed(m_open->window.get()));
        m_open->window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_open->window.get()));
    }
    QQuickItem* host() const { return m_open->item(u"router"_s); }
    QQuickItem* current() const { return host()->property("currentItem").value<QQuickItem*>(); }
    // Lets time pass, frame by frame, until every page is built ahead.
    void buildEverything()
    {
        for (int i = 0; i < 2000 && host()->property("buildingAhead").toBool(); ++i)
            m_open->advance(0.02);
        QVERIFY(!host()->property("buildingAhead").toBool());
    }

    // The window made, with no event delivered and no frame drawn yet.
    void make(const QString& page)
    {
        m_open = std::make_unique<testing::BookWindow>(page, u"expressive"_s, Router(), true);
        QVERIFY2(m_open->window, qPrintable(m_open->error));
    }
    static int built(const QList<FoldSection*>& sections)
    {
        return int(std::count_if(sections.begin(), sections.end(), [](FoldSection* s) { return s->built(); }));
    }

    std::unique_ptr<testing::BookWindow> m_open;
};

void PageHostTest::aPageBuiltAheadStartsWhenShown()
{
    open(u"communication"_s);
    buildEverything();
    QQuickItem* home = builtAhead(host(), "Home_QMLTYPE");
    QVERIFY(home);
    QQuickItem* mix = testing::findItem(home, u"mix"_s);
    QQuickItem* dose = testing::findItem(home, u"dose0"_s);
    QObject* visit = home->findChild<QObject*>(u"homeState"_s);
    QVERIFY(mix && dose && visit);

    // Hidden, however long it waits, nothing of it has started.
    m_open->advance(2);
    QCOMPARE(mix->opacity(), 0.0);
    QCOMPARE(dose->property("count").toReal(), 0.0);
    QCOMPARE(visit->property("counts").value<QList<int>>(), (QList<int>{0, 0, 0}));

    // Shown, it is that very page, at its start, and everything runs from now.
    m_open->book->setPage(u"home"_s);
    QCOMPARE(current(), home);
    QCOMPARE(mix->opacity(), 0.0);
    QCOMPARE(dose->property("count").toReal(), 0.0);
    m_open->advance(0.3);
    QVERIFY(mix->opacity() > 0.0 && mix->opacity() < 1.0);
    m_open->advance(0.27);
    QCOMPARE(mix->opacity(), 1.0);
    m_open->advance(3);
    QVERIFY(dose->property("count").toReal() > 0);
    QCOMPARE(qRound(dose->property("count").toReal()), visit->property("counts").value<QList<int>>().value(0));
}

void PageHostTest::nothingRunsOnceEveryPageIsBuilt()
{
    // In static motion the page shown moves nothing. How far each slice of
    // building ahead gets depends on the machine, so a spring may still start
    // on a page half built; but once every page is built and the last of
    // those has ended, nothing is left running to tick at rest.
    open(u"home"_s, u"static"_s);
    m_open->advance(0.1);
    for (int frames = 0; frames < 2000 && host()->property("buildingAhead").toBool(); ++frames)
        m_open->advance(0.02);
    QVERIFY(!host()->property("buildingAhead").toBool());
    m_open->advance(2);
    QVERIFY(!m_open->clock.running());
}

void PageHostTest::hiddenPagesTakeNoFocus()
{
    open(u"home"_s, u"static"_s);
    buildEverything();
    const QList<QQuickItem*> pages = host()->childItems();
    QVERIFY(pages.size() > 1);
    int stops = 0;
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(m_open->window.get(), Qt::Key_Tab);
        QQuickItem* focused = m_open->window->activeFocusItem();
        for (QQuickItem* page : pages) {
            if (!page->isVisible())
                QVERIFY2(!inside(focused, page), qPrintable(focused->objectName()));
        }
        stops += focused != nullptr;
    }
    QVERIFY(stops > 0);
}

void PageHostTest::workOfAnEarlierVisitNeverReachesTheNext_data()
{
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QByteArray>("start");     // what the reader presses
    QTest::addColumn<QByteArray>("state");     // what the press changes on the page
    QTest::addColumn<QVariant>("fresh");       // that state on a new visit
    QTest::addColumn<double>("lasts");         // seconds the work runs on
    QTest::newRow("the export") << u"communication"_s << QByteArray("pressExport") << QByteArray("exportState")
                                << QVariant::fromValue(communication::ExportState::Idle) << 0.9;
    QTest::newRow("the replayed day") << u"provenance"_s << QByteArray("playDay") << QByteArray("playing")
                                      << QVariant(false) << 9.4;
}

void PageHostTest::workOfAnEarlierVisitNeverReachesTheNext()
{
    QFETCH(QString, slug);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, state);
    QFETCH(QVariant, fresh);
    QFETCH(double, lasts);
    open(slug);
    buildEverything();
    const Comm& comm = *m_open->book->comm();
    QPointer<QObject> first = current()->property("chapter").value<QObject*>();
    QVERIFY(first);
    QVERIFY(QMetaObject::invokeMethod(first, start.constData()));
    QVERIFY(first->property(state) != fresh);
    const int before = storeSize(comm);

    // Left before the work ends, and opened again.
    m_open->advance(lasts / 2);
    m_open->book->setPage(u"home"_s);
    m_open->advance(0.1);
    m_open->book->setPage(slug);
    QObject* second = current()->property("chapter").value<QObject*>();
    QVERIFY(second && second != first);
    QCOMPARE(second->property(state), fresh);

    // The work ends: its word reaches the store, never the new visit.
    m_open->advance(lasts);
    QVERIFY(!first);
    QVERIFY(storeSize(comm) > before);
    QCOMPARE(second->property(state), fresh);
}

void PageHostTest::aFreshPageSaysNothing()
{
    open(u"forms"_s);
    buildEverything();
    const Comm& comm = *m_open->book->comm();
    QObject* chapter = current()->property("chapter").value<QObject*>();
    chapter->setProperty("admin", true);
    QCOMPARE(comm.bubbles().size(), 1);
    m_open->advance(4);
    QVERIFY(comm.bubbles().isEmpty());

    // Back on the chapter, admin is off again, and saying so is no change.
    m_open->book->setPage(u"home"_s);
    m_open->advance(0.1);
    m_open->book->setPage(u"forms"_s);
    m_open->advance(1);
    QVERIFY(!current()->property("chapter").value<QObject*>()->property("admin").toBool());
    QVERIFY(!testing::findItem(current(), u"adminToggle"_s)->property("on").toBool());
    QVERIFY(comm.bubbles().isEmpty());
}

void PageHostTest::aPageUnderwayIsFinishedWhenNeeded()
{
    // Asked for while it is being built, a page is finished there and then.
    open(u"home"_s);
    m_open->advance(0.05);
    QVERIFY(host()->property("buildingAhead").toBool());
    m_open->book->setPage(u"communication"_s);
    QVERIFY(current()->isVisible());
    QVERIFY(testing::findItem(current(), u"kicker"_s));
    m_open->advance(0.1);

    // The window goes while pages are under way: they are finished and
    // dropped, with whatever they were making, so the engine has nothing
    // left half made, and goes on reporting errors as they happen.
    QVERIFY(host()->property("buildingAhead").toBool());
    const QString said = saidDuring([this] {
        m_open->window.reset();
        testing::BookWindow::settle();
    });
    QCOMPARE(said, QString());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"ReferenceError: nothing is not defined"_s));
    QQmlComponent broken(&m_open->engine);
    broken.setData("import QtQuick\nItem { width: nothing.width }", QUrl(u"qrc:/broken.qml"_s));
    std::unique_ptr<QObject> made(broken.create());
    QVERIFY(made);
}

void PageHostTest::quittingLeavesNothingHalfMade()
{
    // The reader quits while a page is being built: the event loop ends as
    // the application's does, then the window and the engine go. The page
    // under way is finished as the loop ends, with everything standing; one
    // broken off half made as the window goes can leave the engine counting
    // it as still being created, and saying so as it goes.
    open(u"home"_s);
    m_open->advance(0.05);
    m_open->book->setPage(u"mischief"_s);
    m_open->advance(0.05);
    QVERIFY(host()->property("buildingAhead").toBool());

    bool stillBuilding = true;
    const QString said = saidDuring([&] {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        stillBuilding = host()->property("buildingAhead").toBool();
        m_open.reset();
    });
    QVERIFY(!stillBuilding);
    QCOMPARE(said, QString());
}

void PageHostTest::theFirstScreenComesFirst()
{
    make(u"home"_s);
    auto* home = qobject_cast<FoldPage*>(current());
    QVERIFY(home);
    // Six sections and the footer.
    const QList<FoldSection*> sections = home->findChildren<FoldSection*>();
    QCOMPARE(sections.size(), 7);
    QQuickItem* hero = testing::findItem(home, u"hero"_s);
    QVERIFY(hero);

    // Before the first frame: the first screen only.
    QCOMPARE(built(sections), 0);
    QVERIFY(!home->settled());
    QVERIFY(!testing::findItem(home, u"dose0"_s));

    // The first frame shows the hero at its start; the frames after it show
    // its entrance begun before any section below is built.
    m_open->window->grabWindow();
    QCOMPARE(hero->opacity(), 0.0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    m_open->clock.step(0.1);
    const qreal heroEntering = hero->opacity();
    QVERIFY(heroEntering > 0 && heroEntering < 1);
    for (int frame = 0; frame < 2; ++frame) {
        QCOMPARE(built(sections), 0);
        m_open->window->grabWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // Then the sections' content comes in one by one.
    int passes = 0;
    for (; passes < 20 && !home->settled(); ++passes) {
        const int before = built(sections);
        QCoreApplication::processEvents();
        QVERIFY(built(sections) <= before + 1);
    }
    QVERIFY(passes > 1 && passes < 20);
    QCOMPARE(built(sections), sections.size());
    QVERIFY(testing::findItem(home, u"dose0"_s));

    // Every section enters with the hero, from the page's first frame,
    // those whose content came later included.
    QCOMPARE(hero->opacity(), heroEntering);
    m_open->advance(0.1);
    QVERIFY(hero->opacity() > heroEntering && hero->opacity() < 1);
    for (FoldSection* section : sections) {
        if (QByteArrayView(section->metaObject()->className()).startsWith("BookSection"))
            QCOMPARE(section->opacity(), hero->opacity());
    }
}

void PageHostTest::aReaderWhoScrollsMeetsNoEmptySection()
{
    make(u"home"_s);
    auto* home = qobject_cast<FoldPage*>(current());
    QVERIFY(home && !home->settled());
    QQuickItem* page = testing::findItem(home, u"page"_s);
    page->setProperty("contentY", 400);
    QVERIFY(home->settled());
    QCOMPARE(built(home->findChildren<FoldSection*>()), 7);
}

void PageHostTest::aPageLeftBeforeItSettlesBuildsNoMore()
{
    make(u"home"_s);
    QPointer<FoldPage> home = qobject_cast<FoldPage*>(current());
    m_open->window->grabWindow();
    QCoreApplication::processEvents();
    QVERIFY(!home->settled());

    // Left half built: it builds nothing more, and goes.
    int builtLater = 0;
    for (FoldSection* section : home->findChildren<FoldSection*>())
        connect(section, &FoldSection::builtChanged, this, [&builtLater] { ++builtLater; });
    m_open->book->setPage(u"communication"_s);
    m_open->advance(0.5);
    QVERIFY(!home);
    QCOMPARE(builtLater, 0);
    QVERIFY(current()->isVisible());
}

QTEST_MAIN(PageHostTest)
#include "tst_pagehost.moc"
