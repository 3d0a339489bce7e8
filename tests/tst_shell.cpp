// The book's window: its size and title, the Book menu and Ctrl+0, the
// sidebar, the page router and its fall-back to home, and the chapter frame
// (pager, appearance, entrance, column) with its sections, rules and
// comparisons, drawn offscreen.

#include "Guidemark/shell/app/book.h"
#include "Guidemark/shell/app/router.h"
#include "Guidemark/shell/app/startup.h"
#include "OrmselUI/design/tokens.h"
#include "bookwindow.h"
#include "items.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ormsel;
using ormsel::testing::ManualTime;
using ormsel::testing::centreOf;
using ormsel::testing::findItem;
using ormsel::testing::visibleTexts;

namespace {

// Two chapters of our own: the first and the last of the table, so the pager
// reaches home at both ends.
constexpr auto kFirst = R"(
import QtQuick
import Guidemark
ChapterShell {
    titleA: "Who we are"
    titleB: "in a room."
    lede: "A lede under the title."
    art: "01-binoculars"
    note: "hello"
    closing: "The end of the chapter."
    BookSection {
        objectName: "first"
        num: "01"
        title: "A section with a lede"
        lede: "Its lede."
        TextInput { objectName: "field"; width: 200; height: 20; text: "type here" }
        Item { width: 10; height: 3000 }
    }
    BookSection {
        objectName: "bare"
        num: "02"
        title: "A section without one"
        Item { objectName: "one"; width: 10; height: 10 }
        Item { objectName: "two"; width: 10; height: 10 }
    }
}
)";

constexpr auto kLast = R"(
import QtQuick
import Guidemark
ChapterShell {
    titleA: "Company,"
    titleB: "products."
    lede: "The last chapter."
    art: "35-signpost-impact"
    note: "a note\nthat runs\nover lines"
}
)";

// The home page, whatever it holds: an instance of Home.qml.
bool isHome(const QQuickItem* item)
{
    return item && QByteArrayView(item->metaObject()->className()).startsWith("Home_QMLTYPE");
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theWindowOpensAtItsSize();
    void theTitleFollowsThePage_data();
    void theTitleFollowsThePage();
    void theBookMenu();
    void theBookMenuOpensFromTheKeyboard_data();
    void theBookMenuOpensFromTheKeyboard();
    void theDividerIsGrabbedBesideItsLine();
    void ctrlZeroGoesHomeFromAnyPage();
    void everyOtherPageShowsHome_data();
    void everyOtherPageShowsHome();
    void theBuildMakesTheChaptersOfTheTable();
    void theSidebarLightsTheCurrentRow();
    void theCornerStackLiesOverThePageOnly();

    void thePagerOnTheFirstChapter();
    void thePagerOnTheLastChapter();
    void eachPageIsBuiltAfresh();
    void appearingDropsFocusAndReturnsToTheTop();
    void theHeaderMakesRoomForTheTallerColumn_data();
    void theHeaderMakesRoomForTheTallerColumn();
    void staticMotionShowsEverythingAtOnce();
    void anEntranceComesToRestAsAStillPageStands_data();
    void anEntranceComesToRestAsAStillPageStands();
    void theColumnIsCentredAndAtMost1280Wide_data();
    void theColumnIsCentredAndAtMost1280Wide();
    void aSectionStacksItsContent();
    void rulesAndComparisons();

private:
    void open(const QString& page, Motion motion = Motion::Expressive);
    QQuickItem* item(const QString& name) const { return findItem(m_open->window->contentItem(), name); }
    QQuickItem* page() const { return item(u"router"_s)->property("currentItem").value<QQuickItem*>(); }
    void click(QQuickItem* target) { QTest::mouseClick(m_open->window.get(), Qt::LeftButton, {}, centreOf(target)); }
    // Scrolls the chapter to its end, where the pager is.
    void toTheEnd()
    {
        QQuickItem* flick = item(u"page"_s);
        flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<testing::BookWindow> m_open;
};

void ShellTest::init()
{
    for (const auto& [name, source] : {std::pair{u"First.qml"_s, kFirst}, std::pair{u"Last.qml"_s, kLast}}) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source);
    }
}

void ShellTest::cleanup()
{
    m_open.reset();
}

void ShellTest::open(const QString& page, Motion motion)
{
    const Router router({{u"character"_s, QUrl::fromLocalFile(m_dir.filePath(u"First.qml"_s))},
                         {u"products"_s, QUrl::fromLocalFile(m_dir.filePath(u"Last.qml"_s))}});
    m_open = std::make_unique<testing::BookWindow>(page, rawValue(motion), router);
    QVERIFY2(m_open->window, qPrintable(m_open->error));
    m_open->window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_open->window.get()));
}

void ShellTest::theWindowOpensAtItsSize()
{
    open(u"home"_s);
    QCOMPARE(m_open->window->size(), QSize(1280, 840));
    QCOMPARE(m_open->window->minimumSize(), QSize(980, 640));
    QCOMPARE(m_open->window->title(), u"Ormsel \u2014 Guidemark"_s);
}

void ShellTest::theTitleFollowsThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("a chapter") << u"mischief"_s << u"Controlled mischief"_s;
    QTest::newRow("a written chapter") << u"products"_s << u"Products"_s;
    QTest::newRow("outside the table") << u"nowhere"_s << QString();
    QTest::newRow("home") << u"home"_s << u"Ormsel \u2014 Guidemark"_s;
}

void ShellTest::theTitleFollowsThePage()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    open(u"colour"_s);
    QCOMPARE(m_open->window->title(), u"Colour"_s);
    m_open->book->setPage(page);
    QCOMPARE(m_open->window->title(), title);
}

void ShellTest::theBookMenu()
{
    open(u"home"_s);
    auto* menu = m_open->window->findChild<QObject*>(u"bookMenu"_s);
    QVERIFY(menu);
    QCOMPARE(menu->property("title").toString(), u"&Book"_s);

    const auto itemAt = [&](int index) {
        QQuickItem* entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, index));
        return entry;
    };
    QStringList titles;
    for (int i = 0; i < menu->property("count").toInt(); ++i) {
        QQuickItem* entry = itemAt(i);
        titles << (entry->inherits("QQuickMenuSeparator") ? u"—"_s : entry->property("text").toString());
    }
    QCOMPARE(titles, (QStringList{u"01 Character"_s, u"02 Communication"_s, u"03 Provenance"_s, u"04 Voice"_s,
                                  u"05 Boundaries"_s, u"06 Colour"_s, u"07 Type"_s, u"08 Forms"_s, u"09 Layout"_s,
                                  u"10 Controlled mischief"_s, u"11 Agents"_s, u"12 Products"_s, u"—"_s,
                                  u"The Book"_s, u"—"_s, u"Quit"_s}));

    // A chapter item shows its chapter at once; "The Book" carries the shortcut.
    QObject* mischief = itemAt(9)->property("action").value<QObject*>();
    QMetaObject::invokeMethod(mischief, "trigger");
    QCOMPARE(m_open->book->page(), u"mischief"_s);
    QVERIFY(!m_open->book->pageChange().animated());
    QObject* theBook = itemAt(13)->property("action").value<QObject*>();
    QCOMPARE(theBook->property("shortcut").value<QKeySequence>(), QKeySequence(u"Ctrl+0"_s));
    QVERIFY(itemAt(0)->property("action").value<QObject*>()->property("shortcut").value<QKeySequence>().isEmpty());

    // Open, "The Book" shows its shortcut after its title; a chapter shows none.
    QMetaObject::invokeMethod(menu, "open");
    QTRY_VERIFY(menu->property("opened").toBool());
    QCOMPARE(visibleTexts(itemAt(13)), (QStringList{u"The Book"_s, u"Ctrl+0"_s}));
    QCOMPARE(visibleTexts(itemAt(0)), QStringList{u"01 Character"_s});
    QQuickItem* keys = findItem(itemAt(13), u"keys"_s);
    QQuickItem* title = itemAt(13)->property("contentItem").value<QQuickItem*>()->childItems().first();
    QVERIFY(keys->mapToScene({0, 0}).x() >= title->mapToScene({title->width(), 0}).x() + 16);
}

void ShellTest::theBookMenuOpensFromTheKeyboard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F10") << u"F10"_s;
    QTest::newRow("Alt on its own") << u"Alt"_s;
    QTest::newRow("Alt+B") << u"Alt+B"_s;
}

// The menu opens from the keyboard, its first item ready for the arrows; an
// item chosen with the keys while the pointer rests on the title leaves the
// title unlit. The title reads "Book", its B underlined only while Alt is held.
void ShellTest::theBookMenuOpensFromTheKeyboard()
{
    QFETCH(QString, how);
    open(u"home"_s);
    QQuickWindow* window = m_open->window.get();
    auto* menu = window->findChild<QObject*>(u"bookMenu"_s);
    QObject* bar = window->property("menuBar").value<QObject*>();
    QVERIFY(menu && bar);
    QQuickItem* title = nullptr;
    QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, title), Q_ARG(int, 0));
    QVERIFY(title);
    QCOMPARE(visibleTexts(title), QStringList{u"Book"_s});
    auto lit = [&] {
        const QColor fill = title->property("background").value<QQuickItem*>()->property("color").value<QColor>();
        return fill.alpha() > 0;
    };
    QTest::mouseMove(window, centreOf(title));
    m_open->frame();
    QVERIFY(!lit());

    if (how == u"F10") {
        QTest::keyClick(window, Qt::Key_F10);
    } else if (how == u"Alt") {
        QTest::keyPress(window, Qt::Key_Alt);
        m_open->frame();
        QVERIFY2(visibleTexts(title).first().contains(u"<u>B</u>"_s), "Alt held shows the mnemonic");
        QTest::keyRelease(window, Qt::Key_Alt, Qt::AltModifier);
    } else {
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
    }
    m_open->frame();
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(lit());
    QCOMPARE(visibleTexts(title), QStringList{u"Book"_s});

    // Down to the second chapter, and Return.
    if (menu->property("currentIndex").toInt() < 0)
        QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(menu->property("currentIndex").toInt(), 0);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    m_open->frame();
    QTRY_VERIFY(!menu->property("visible").toBool());
    QCOMPARE(m_open->book->page(), u"communication"_s);
    m_open->frame();
    QVERIFY2(!lit(), "the title stays lit after the menu closed");

    // Escape closes what the keys opened.
    QTest::keyClick(window, Qt::Key_F10);
    QTRY_VERIFY(menu->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("visible").toBool());
}

// The divider is a hairline, grabbed a few points either side of it.
void ShellTest::theDividerIsGrabbedBesideItsLine()
{
    open(u"home"_s);
    QQuickWindow* window = m_open->window.get();
    QQuickItem* detail = item(u"detail"_s);
    const int y = 400;
    for (const qreal beside : {-3.0, 3.0}) {
        const qreal before = detail->mapToScene({0, 0}).x();
        // The hairline's one pixel, just left of the page.
        const QPoint from(int(before - 1 + beside), y);
        QTest::mouseMove(window, from);
        QCOMPARE(window->cursor().shape(), Qt::SplitHCursor);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, from + QPoint(20, 0));
        QTest::mouseMove(window, from + QPoint(40, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(40, 0));
        m_open->frame();
        QCOMPARE(detail->mapToScene({0, 0}).x(), before + 40);
    }
    // Further off, a press is the page's or the sidebar's.
    const qreal before = detail->mapToScene({0, 0}).x();
    const QPoint away(int(before + 12), y);
    QTest::mousePress(window, Qt::LeftButton, {}, away);
    QTest::mouseMove(window, away + QPoint(40, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, away + QPoint(40, 0));
    m_open->frame();
    QCOMPARE(detail->mapToScene({0, 0}).x(), before);
}

void ShellTest::ctrlZeroGoesHomeFromAnyPage()
{
    open(u"mischief"_s);
    QTest::keyClick(m_open->window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_open->book->page(), u"home"_s);

    m_open->book->setPage(u"character"_s);
    QCOMPARE(page()->property("slug").toString(), u"character"_s);
    QTest::keyClick(m_open->window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_open->book->page(), u"home"_s);
    QVERIFY(isHome(page()));
}

void ShellTest::everyOtherPageShowsHome_data()
{
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QString>("lit");
    QTest::newRow("home") << u"home"_s << u"row-home"_s;
    QTest::newRow("a chapter not written yet") << u"colour"_s << u"row-colour"_s;
    QTest::newRow("outside the table") << u"nowhere"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void ShellTest::everyOtherPageShowsHome()
{
    QFETCH(QString, slug);
    QFETCH(QString, lit);
    open(slug);
    QVERIFY(isHome(page()));
    QStringList on;
    for (const QString& row : {u"home"_s, u"colour"_s, u"mischief"_s}) {
        if (item(u"row-"_s + row)->property("on").toBool())
            on << u"row-"_s + row;
    }
    QCOMPARE(on, lit.isEmpty() ? QStringList() : QStringList{lit});
}

// The build makes a module of each chapter folder it lists; the table routes
// to them. A chapter in one and not the other is either built and never
// shown, or routed to a page that is not there.
void ShellTest::theBuildMakesTheChaptersOfTheTable()
{
    QStringList built = QStringLiteral(GUIDEMARK_CHAPTERS).split(u',');
    QStringList routed;
    for (const Route& route : writtenChapters()) {
        routed << route.slug;
        QVERIFY2(QFile::exists(u':' + route.view.path()), qPrintable(route.view.toString()));
    }
    built.sort();
    routed.sort();
    QCOMPARE(built, routed);
}

void ShellTest::theSidebarLightsTheCurrentRow()
{
    open(u"mischief"_s);
    QStringList on;
    for (const ChapterMeta& row : chapters()) {
        if (item(u"row-"_s + row.slug)->property("on").toBool())
            on << row.slug;
    }
    QCOMPARE(on, QStringList{u"mischief"_s});
    QVERIFY(!item(u"row-home"_s)->property("on").toBool());

    // A row is clicked, and it stays in the focus loop.
    QQuickItem* colour = item(u"row-colour"_s);
    click(colour);
    QCOMPARE(m_open->book->page(), u"colour"_s);
    QVERIFY(colour->property("on").toBool());
    QVERIFY(colour->activeFocusOnTab());
    QVERIFY(!m_open->book->pageChange().animated());
}

void ShellTest::theCornerStackLiesOverThePageOnly()
{
    open(u"home"_s);
    QQuickItem* corner = item(u"corner"_s);
    QQuickItem* detail = item(u"detail"_s);
    QVERIFY(corner && detail);
    QCOMPARE(corner->mapToScene(QPointF(0, 0)), detail->mapToScene(QPointF(0, 0)));
    QCOMPARE(corner->size(), detail->size());
    QVERIFY(detail->mapToScene(QPointF(0, 0)).x() >= 200);
    QCOMPARE(detail->mapToScene(QPointF(detail->width(), 0)).x(), qreal(m_open->window->width()));
}

void ShellTest::thePagerOnTheFirstChapter()
{
    open(u"character"_s);
    QCOMPARE(visibleTexts(item(u"previous"_s)), (QStringList{u"\u2190 00"_s, u"The book"_s}));
    QCOMPARE(visibleTexts(item(u"next"_s)), (QStringList{u"02 \u2192"_s, u"Communication"_s}));

    // The page goes while its own link handles the click.
    QPointer<QQuickItem> shell = page();
    toTheEnd();
    click(item(u"previous"_s));
    QCOMPARE(m_open->book->page(), u"home"_s);
    QCOMPARE(m_open->book->pageChange(), Curve::spring(0.5, 0.85));
    m_open->advance(1);
    QVERIFY(!shell);
    QVERIFY(isHome(page()));
}

void ShellTest::thePagerOnTheLastChapter()
{
    open(u"products"_s);
    QCOMPARE(visibleTexts(item(u"previous"_s)), (QStringList{u"\u2190 11"_s, u"Agents"_s}));
    QCOMPARE(visibleTexts(item(u"next"_s)), (QStringList{u"home \u2192"_s, u"Back to the book"_s}));
    // Without a closing line the footer holds its hairline and the pager only.
    QQuickItem* footer = item(u"footer"_s);
    QCOMPARE(item(u"previous"_s)->mapToItem(footer, QPointF(0, 0)).y(), 64.0);

    toTheEnd();
    click(item(u"next"_s));
    QCOMPARE(m_open->book->page(), u"home"_s);
    m_open->advance(1);
    QVERIFY(isHome(page()));
}

void ShellTest::eachPageIsBuiltAfresh()
{
    open(u"character"_s);
    QPointer<QQuickItem> first = page();
    m_open->book->setPage(u"home"_s);
    m_open->advance(0);
    QVERIFY(!first);
    m_open->book->setPage(u"character"_s);
    QVERIFY(page());
    QCOMPARE(page()->property("slug").toString(), u"character"_s);
}

void ShellTest::appearingDropsFocusAndReturnsToTheTop()
{
    open(u"home"_s);
    m_open->book->setPage(u"character"_s);
    QQuickItem* field = item(u"field"_s);
    field->forceActiveFocus();
    QVERIFY(field->hasActiveFocus());
    QQuickItem* flick = item(u"page"_s);
    flick->setProperty("contentY", 500);

    m_open->advance(0.29);
    QVERIFY(field->hasActiveFocus());
    QCOMPARE(flick->property("contentY").toReal(), 500.0);
    m_open->advance(0.01);
    QVERIFY(!field->hasActiveFocus());
    QCOMPARE(flick->property("contentY").toReal(), 0.0);

    // The step is dropped with a page that is gone.
    m_open->book->setPage(u"products"_s);
    m_open->book->setPage(u"home"_s);
    m_open->advance(1);
}

void ShellTest::theHeaderMakesRoomForTheTallerColumn_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("artIsTaller");
    QTest::newRow("the words are taller") << u"character"_s << false;
    QTest::newRow("the art and its note are taller") << u"products"_s << true;
}

// 72 above and 56 below the taller column; the art column starts 20 lower.
void ShellTest::theHeaderMakesRoomForTheTallerColumn()
{
    QFETCH(QString, page);
    QFETCH(bool, artIsTaller);
    open(page, Motion::Static);
    QQuickItem* words = item(u"headerWords"_s);
    QQuickItem* art = item(u"headerArt"_s);
    QCOMPARE(art->y(), words->y() + 20);
    QCOMPARE(art->height() + 20 > words->height(), artIsTaller);
    QCOMPARE(item(u"header"_s)->height(), 72 + std::max(words->height(), 20 + art->height()) + 56);
}

void ShellTest::staticMotionShowsEverythingAtOnce()
{
    open(u"character"_s, Motion::Static);
    QCOMPARE(item(u"header"_s)->opacity(), 1.0);
    QCOMPARE(item(u"bare"_s)->opacity(), 1.0);

    m_open->book->setMotion(Motion::Expressive);
    m_open->book->setPage(u"products"_s);
    QVERIFY(item(u"header"_s)->opacity() < 1.0);
    m_open->advance(0.55);
    QVERIFY(item(u"header"_s)->opacity() < 1.0);
    m_open->advance(0.02);
    QCOMPARE(item(u"header"_s)->opacity(), 1.0);
    // Once shown, a change of the motion never hides it again.
    m_open->book->setMotion(Motion::Subtle);
    QCOMPARE(item(u"header"_s)->opacity(), 1.0);
}

void ShellTest::anEntranceComesToRestAsAStillPageStands_data()
{
    QTest::addColumn<double>("lastFrame");
    QTest::newRow("a frame well before the end") << 0.545;
    QTest::newRow("a frame two milliseconds before the end") << 0.558;
    QTest::newRow("a frame a millisecond before the end") << 0.559;
}

// Whenever the frame before the last lands, the header the entrance leaves is
// drawn in the book's own ink and magma, as a page without entrances is: not
// a shade lighter, as a last step the renderer never drew would leave it.
void ShellTest::anEntranceComesToRestAsAStillPageStands()
{
    QFETCH(double, lastFrame);
    const auto inks = [](const QImage& image) {
        qsizetype ink = 0;
        qsizetype magma = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y) | 0xff000000;
                ink += pixel == Tokens::ink().rgb();
                magma += pixel == Tokens::magma().rgb();
            }
        return std::pair{ink, magma};
    };
    open(u"products"_s, Motion::Static);
    const QRect header = item(u"header"_s)->mapRectToScene(item(u"header"_s)->boundingRect()).toAlignedRect();
    const auto [stillInk, stillMagma] = inks(m_open->window->grabWindow().copy(header));
    QVERIFY(stillInk > 1000 && stillMagma > 1000);

    m_open->book->setPage(u"colour"_s);
    m_open->advance(0);
    m_open->book->setMotion(Motion::Expressive);
    m_open->book->setPage(u"products"_s);
    m_open->advance(lastFrame);
    m_open->advance(0.05);
    QCOMPARE(item(u"header"_s)->opacity(), 1.0);
    const auto [ink, magma] = inks(m_open->window->grabWindow().copy(header));
    QVERIFY2(ink > stillInk * 0.98 && magma > stillMagma * 0.98,
             qPrintable(u"%1 of %2 pixels in ink, %3 of %4 in magma"_s.arg(ink).arg(stillInk).arg(magma).arg(stillMagma)));
}

void ShellTest::theColumnIsCentredAndAtMost1280Wide_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("narrower than the column") << 1280;
    QTest::newRow("wider than the column") << 2400;
}

void ShellTest::theColumnIsCentredAndAtMost1280Wide()
{
    QFETCH(int, windowWidth);
    open(u"character"_s, Motion::Static);
    m_open->window->resize(windowWidth, 840);
    QQuickItem* detail = item(u"detail"_s);
    QQuickItem* header = item(u"header"_s);
    m_open->advance(0);
    QCOMPARE(detail->width(), qreal(windowWidth) - detail->mapToScene(QPointF(0, 0)).x());
    const qreal outer = std::min<qreal>(detail->width(), 1280);
    QCOMPARE(header->width(), outer - 80);
    QCOMPARE(header->mapToItem(detail, QPointF(0, 0)).x(), (detail->width() - outer) / 2 + 40);
}

void ShellTest::aSectionStacksItsContent()
{
    open(u"character"_s, Motion::Static);
    QQuickItem* section = item(u"bare"_s);
    const QStringList shown = visibleTexts(section);
    QCOMPARE(shown, (QStringList{u"02"_s, u"A section without one"_s}));

    // The header's lines stand 10 apart; the content 28 below and 28 apart.
    QQuickItem* one = item(u"one"_s);
    QQuickItem* two = item(u"two"_s);
    const qreal oneTop = one->mapToItem(section, QPointF(0, 0)).y();
    QCOMPARE(two->mapToItem(section, QPointF(0, 0)).y(), oneTop + 10 + 28);
    QCOMPARE(section->height(), oneTop + 10 + 28 + 10 + 64);
    QQuickItem* title = nullptr;
    for (QQuickItem* text : section->findChildren<QQuickItem*>()) {
        if (text->property("text").toString() == u"A section without one"_s)
            title = text;
    }
    QVERIFY(title);
    QCOMPARE(title->mapToItem(section, QPointF(0, title->height())).y() + 28, oneTop);
}

void ShellTest::rulesAndComparisons()
{
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Guidemark
        Column {
            width: 900
            property var many: Array.from({length: 11}, (_, i) => ({title: "Rule " + i, body: i === 0 ? "" : "Body"}))
            Rules { objectName: "numbered"; items: parent.many; numbered: true }
            Rules { objectName: "dots"; items: parent.many.slice(0, 2); numbered: false }
            Compare {
                objectName: "compare"
                leftLabel: "Sounds like"
                rightLabel: "Never"
                l: Item { objectName: "short"; width: parent.width; height: 10 }
                r: Item { objectName: "long"; width: parent.width; height: 300 }
            }
        }
    )", QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY2(root, qPrintable(component.errorString()));

    QQuickItem* numbered = findItem(root.get(), u"numbered"_s);
    QCOMPARE(numbered->width(), 720.0);
    QStringList markers;
    for (const QString& text : visibleTexts(numbered)) {
        if (text.size() == 2 && text[0].isDigit())
            markers << text;
    }
    QCOMPARE(markers.first(), u"01"_s);
    QCOMPARE(markers.last(), u"11"_s);
    QCOMPARE(markers.size(), 11);

    // A rule without a body is its title alone; the next rule follows 14 below.
    QList<QQuickItem*> rows;
    for (QQuickItem* child : numbered->childItems()) {
        if (!child->inherits("QQuickRepeater"))
            rows << child;
    }
    QCOMPARE(rows.size(), 11);
    const QStringList firstRow = visibleTexts(rows[0]);
    QCOMPARE(firstRow, (QStringList{u"01"_s, u"Rule 0"_s}));
    QCOMPARE(rows[1]->y(), rows[0]->height() + 14);

    // The dot stands on the title's first baseline.
    QQuickItem* dots = findItem(root.get(), u"dots"_s);
    QQuickItem* dotRow = nullptr;
    for (QQuickItem* child : dots->childItems()) {
        if (!child->inherits("QQuickRepeater")) {
            dotRow = child;
            break;
        }
    }
    QQuickItem* dot = nullptr;
    QQuickItem* title = nullptr;
    for (QQuickItem* child : dotRow->findChildren<QQuickItem*>()) {
        if (child->inherits("QQuickRectangle") && child->isVisible())
            dot = child;
        if (child->property("text").toString() == u"Rule 0"_s)
            title = child;
    }
    QVERIFY(dot && title);
    QCOMPARE(dot->size(), QSizeF(6, 6));
    QCOMPARE(dot->y() + 6, title->mapToItem(dotRow, QPointF(0, title->baselineOffset())).y());
    // The text follows its marker 12 over: the dot's 6, or the number's frame of 22.
    QCOMPARE(title->mapToItem(dotRow, QPointF(0, 0)).x(), 6.0 + 12);
    for (QQuickItem* child : rows[0]->findChildren<QQuickItem*>()) {
        if (child->property("text").toString() == u"Rule 0"_s)
            QCOMPARE(child->mapToItem(rows[0], QPointF(0, 0)).x(), 22.0 + 12);
    }

    // Two columns that share the width and start level, however long one is.
    QQuickItem* compare = findItem(root.get(), u"compare"_s);
    QQuickItem* shortOne = findItem(compare, u"short"_s);
    QQuickItem* longOne = findItem(compare, u"long"_s);
    QCOMPARE(shortOne->width(), (900.0 - 24) / 2);
    QCOMPARE(longOne->width(), shortOne->width());
    QCOMPARE(shortOne->mapToItem(compare, QPointF(0, 0)).y(), longOne->mapToItem(compare, QPointF(0, 0)).y());
    QCOMPARE(longOne->mapToItem(compare, QPointF(0, 0)).x(), shortOne->width() + 24);
    QCOMPARE(compare->height(), longOne->mapToItem(compare, QPointF(0, 300)).y());
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
