// A reader with a keyboard: how far a page scrolls to show what Tab reached
// and for each scrolling key; a focused control that gives way hands the
// focus on; the text editor never keeps Tab; and in the book's window, a
// page scrolls from the keyboard wherever no text field takes the key.

#include "OrmselUI/controls/pagekeyboard.h"
#include "bookwindow.h"
#include "quickharness.h"

#include <QTest>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

QString focusName(QQuickWindow* window)
{
    QQuickItem* focus = window->activeFocusItem();
    while (focus && focus->objectName().isEmpty())
        focus = focus->parentItem();
    return focus ? focus->objectName() : QString();
}

} // namespace

class Keyboard : public QObject {
    Q_OBJECT
private slots:
    void thePageScrollsTheLeastThatShowsTheItem_data();
    void thePageScrollsTheLeastThatShowsTheItem();
    void eachScrollingKeyMovesThePage_data();
    void eachScrollingKeyMovesThePage();
    void aControlThatGivesWayHandsTheFocusOn_data();
    void aControlThatGivesWayHandsTheFocusOn();
    void aClickNeverScrollsThePage();
    void aPageMovedElsewhereStopsTheGlide();
    void theEditorNeverKeepsTab_data();
    void theEditorNeverKeepsTab();
    void aPageScrollsFromTheKeyboard_data();
    void aPageScrollsFromTheKeyboard();
    void theFocusStaysInThePageAsAControlGivesWay_data();
    void theFocusStaysInThePageAsAControlGivesWay();
};

void Keyboard::thePageScrollsTheLeastThatShowsTheItem_data()
{
    // A page of 600 showing 1000..1600 of content that may start at 0..4400.
    QTest::addColumn<qreal>("top");
    QTest::addColumn<qreal>("bottom");
    QTest::addColumn<qreal>("expected"); // -1: the page stays
    QTest::newRow("wholly shown") << 1100.0 << 1200.0 << -1.0;
    QTest::newRow("touching both edges") << 1000.0 << 1600.0 << -1.0;
    QTest::newRow("cut at the bottom") << 1550.0 << 1650.0 << 1062.0;
    QTest::newRow("far below") << 3000.0 << 3040.0 << 2452.0;
    QTest::newRow("cut at the top") << 980.0 << 1020.0 << 968.0;
    QTest::newRow("far above") << 200.0 << 240.0 << 188.0;
    QTest::newRow("taller than the page, from its top") << 1500.0 << 2400.0 << 1488.0;
    QTest::newRow("near the content's end") << 4950.0 << 4990.0 << 4400.0;
    QTest::newRow("at the content's start") << 4.0 << 30.0 << 0.0;
}

void Keyboard::thePageScrollsTheLeastThatShowsTheItem()
{
    QFETCH(qreal, top);
    QFETCH(qreal, bottom);
    QFETCH(qreal, expected);
    const pagescroll::View view{1000, 600, 0, 4400};
    const auto to = pagescroll::reveal(view, top, bottom);
    if (expected < 0) {
        QVERIFY2(!to, qPrintable(QString::number(to.value_or(0))));
        return;
    }
    QVERIFY(to);
    QCOMPARE(*to, expected);
}

void Keyboard::eachScrollingKeyMovesThePage_data()
{
    // The same page, 1000..1600 of 0..4400 shown; lines of 40.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("expected"); // -1: the key is not the page's
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 1000.0 << 1040.0;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 1000.0 << 960.0;
    QTest::newRow("Page Down keeps a line in sight") << int(Qt::Key_PageDown) << 0 << 1000.0 << 1560.0;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 1000.0 << 440.0;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 1000.0 << 1560.0;
    QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 1000.0 << 440.0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 1000.0 << 0.0;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << 1000.0 << 4400.0;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << 1000.0 << 4400.0;
    QTest::newRow("keypad Page Down") << int(Qt::Key_PageDown) << int(Qt::KeypadModifier) << 1000.0 << 1560.0;
    QTest::newRow("Page Down stops at the end") << int(Qt::Key_PageDown) << 0 << 4000.0 << 4400.0;
    QTest::newRow("Up at the top goes nowhere") << int(Qt::Key_Up) << 0 << 0.0 << -1.0;
    QTest::newRow("End at the end goes nowhere") << int(Qt::Key_End) << 0 << 4400.0 << -1.0;
    QTest::newRow("Left is not the page's") << int(Qt::Key_Left) << 0 << 1000.0 << -1.0;
    QTest::newRow("Alt+Down is not the page's") << int(Qt::Key_Down) << int(Qt::AltModifier) << 1000.0 << -1.0;
    QTest::newRow("Ctrl+Space is not the page's") << int(Qt::Key_Space) << int(Qt::ControlModifier) << 1000.0 << -1.0;
    QTest::newRow("a letter is not the page's") << int(Qt::Key_A) << 0 << 1000.0 << -1.0;
}

void Keyboard::eachScrollingKeyMovesThePage()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(qreal, from);
    QFETCH(qreal, expected);
    const auto to = pagescroll::keyed({from, 600, 0, 4400}, key, Qt::KeyboardModifiers(modifiers));
    if (expected < 0) {
        QVERIFY2(!to, qPrintable(QString::number(to.value_or(0))));
        return;
    }
    QVERIFY(to);
    QCOMPARE(*to, expected);
}

void Keyboard::aControlThatGivesWayHandsTheFocusOn_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("next");
    QTest::newRow("turns disabled") << u"disabled"_s << u"beside"_s;
    QTest::newRow("hides") << u"hidden"_s << u"beside"_s;
    QTest::newRow("goes away with its row") << u"destroyed"_s << u"after"_s;
    QTest::newRow("its row hides") << u"rowHidden"_s << u"after"_s;
}

// The focused control leaves the page's loop: the focus goes on to the next
// control of the page, shown as the keyboard's, never to the window, from
// where Tab would start over at the top.
void Keyboard::aControlThatGivesWayHandsTheFocusOn()
{
    QFETCH(QString, how);
    QFETCH(QString, next);
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Flickable {
    id: page
    width: 400; height: 600
    contentHeight: column.height
    property string how
    property bool gone: false
    OPageKeyboard { flickable: page }
    Column {
        id: column
        spacing: 8
        OButton { objectName: "before"; text: "Before" }
        Loader {
            active: !(page.gone && page.how === "destroyed")
            sourceComponent: Row {
                spacing: 8
                visible: !(page.gone && page.how === "rowHidden")
                OButton {
                    objectName: "going"
                    text: "Going"
                    enabled: !(page.gone && page.how === "disabled")
                    visible: !(page.gone && page.how === "hidden")
                    onClicked: page.gone = true
                }
                OButton { objectName: "beside"; text: "Beside" }
            }
        }
        OButton { objectName: "after"; text: "After" }
        OButton { objectName: "last"; text: "Last" }
    }
}
)",
                    {}, {{u"how"_s, how}}));
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    QCOMPARE(focusName(ui.window()), u"going"_s);
    ui.key(Qt::Key_Space);
    QVERIFY(ui.root()->property("gone").toBool());
    ui.advance(0.1);
    QCOMPARE(focusName(ui.window()), next);
    QVERIFY2(ui.item(next)->property("visualFocus").toBool(), "the control handed to shows its ring");
    ui.key(Qt::Key_Tab);
    QVERIFY2(focusName(ui.window()) != u"before"_s, "Tab went on from where the focus was handed");
}

// A page taller than its view, with a field just past its foot and a
// button far below.
constexpr char kTallPage[] = R"(
import QtQuick
import OrmselUI
Flickable {
    id: page
    width: 400; height: 300
    contentHeight: 900
    OPageKeyboard { flickable: page; curve: OAnim.pageScroll }
    OTextField { objectName: "low"; y: 280; width: 200 }
    OButton { objectName: "lower"; y: 600; text: "Lower" }
}
)";

// A click on a control half out of sight takes the focus where it is.
void Keyboard::aClickNeverScrollsThePage()
{
    QuickHarness ui;
    QVERIFY(ui.load(kTallPage));
    QQuickItem* low = ui.item(u"low"_s);
    ui.click(low, {20, 8});
    ui.advance(0.5);
    QVERIFY(low->hasActiveFocus());
    QCOMPARE(ui.root()->property("contentY").toReal(), 0.0);

    // Tab from it brings the next control into view, on the curve.
    ui.key(Qt::Key_Tab);
    QCOMPARE(focusName(ui.window()), u"lower"_s);
    ui.advance(0.1);
    const qreal halfway = ui.root()->property("contentY").toReal();
    ui.advance(0.5);
    QQuickItem* lower = ui.item(u"lower"_s);
    const qreal top = ui.root()->property("contentY").toReal();
    QVERIFY2(halfway > 0 && halfway < top, qPrintable(u"%1 then %2"_s.arg(halfway).arg(top)));
    QCOMPARE(top, lower->y() + lower->height() + pagescroll::kMargin - 300);
}

// The page sent to its top while the keyboard's glide is under way stays
// there: the glide does not carry it off again.
void Keyboard::aPageMovedElsewhereStopsTheGlide()
{
    QuickHarness ui;
    QVERIFY(ui.load(kTallPage));
    ui.key(Qt::Key_Tab);
    ui.key(Qt::Key_Tab);
    QCOMPARE(focusName(ui.window()), u"lower"_s);
    ui.advance(0.05);
    QVERIFY(ui.root()->property("contentY").toReal() > 0);
    ui.root()->setProperty("contentY", 0.0);
    ui.advance(0.5);
    QCOMPARE(ui.root()->property("contentY").toReal(), 0.0);

    // The next glide still runs to its end.
    ui.key(Qt::Key_Backtab);
    ui.advance(0.5);
    QQuickItem* low = ui.item(u"low"_s);
    QCOMPARE(ui.root()->property("contentY").toReal(), low->y() + low->height() + pagescroll::kMargin - 300);
}

void Keyboard::theEditorNeverKeepsTab_data()
{
    QTest::addColumn<int>("forward");
    QTest::addColumn<int>("back");
    QTest::newRow("Tab and Shift+Tab") << int(Qt::NoModifier) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab and Ctrl+Shift+Tab") << int(Qt::ControlModifier)
                                                 << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void Keyboard::theEditorNeverKeepsTab()
{
    QFETCH(int, forward);
    QFETCH(int, back);
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Column {
    width: 400
    property string text: "Some words."
    OButton { objectName: "before"; text: "Before" }
    OTextEditor {
        objectName: "editor"
        width: 300; height: 90
        text: parent.text
        onEdited: text => parent.text = text
    }
    OButton { objectName: "after"; text: "After" }
}
)"));
    QQuickItem* area = ui.item(u"editorArea"_s);
    area->forceActiveFocus(Qt::TabFocusReason);
    ui.key(Qt::Key_Tab, Qt::KeyboardModifiers(forward));
    QCOMPARE(focusName(ui.window()), u"after"_s);
    area->forceActiveFocus(Qt::TabFocusReason);
    ui.key(Qt::Key_Tab, Qt::KeyboardModifiers(back));
    QCOMPARE(focusName(ui.window()), u"before"_s);
    area->forceActiveFocus(Qt::TabFocusReason);
    ui.key(Qt::Key_Backtab, Qt::KeyboardModifiers(back));
    QCOMPARE(focusName(ui.window()), u"before"_s);
    QCOMPARE(ui.root()->property("text").toString(), u"Some words."_s);
}

void Keyboard::aPageScrollsFromTheKeyboard_data()
{
    // What holds the focus when the key comes, the key, and whether the page moves.
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("nothing, Page Down") << QString() << int(Qt::Key_PageDown) << true;
    QTest::newRow("nothing, Space") << QString() << int(Qt::Key_Space) << true;
    QTest::newRow("nothing, Down") << QString() << int(Qt::Key_Down) << true;
    QTest::newRow("nothing, End") << QString() << int(Qt::Key_End) << true;
    QTest::newRow("a button, Page Down") << u"sendInvite"_s << int(Qt::Key_PageDown) << true;
    QTest::newRow("a button, End") << u"sendInvite"_s << int(Qt::Key_End) << true;
    QTest::newRow("a button, Down") << u"sendInvite"_s << int(Qt::Key_Down) << true;
    QTest::newRow("a text field, Page Down") << u"inviteEmail"_s << int(Qt::Key_PageDown) << true;
    QTest::newRow("a text field keeps End") << u"inviteEmail"_s << int(Qt::Key_End) << false;
    QTest::newRow("a text field keeps Space") << u"inviteEmail"_s << int(Qt::Key_Space) << false;
    QTest::newRow("the editor keeps End") << u"editorArea"_s << int(Qt::Key_End) << false;
    QTest::newRow("the editor keeps Space") << u"editorArea"_s << int(Qt::Key_Space) << false;
}

// On the book's own pages, as a reader meets them: a page just opened, or
// with a control focused somewhere down the page.
void Keyboard::aPageScrollsFromTheKeyboard()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(bool, scrolls);
    const QString slug = focused == u"editorArea" ? u"provenance"_s : u"forms"_s;
    BookWindow o(slug, u"static"_s);
    QVERIFY2(o.window, qPrintable(o.error));
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    o.advance(1);
    QQuickItem* page = o.item(u"page"_s);
    QVERIFY(page);
    if (!focused.isEmpty()) {
        QQuickItem* control = o.item(focused);
        QVERIFY(control);
        control->forceActiveFocus(Qt::TabFocusReason);
        o.advance(0.5);
    }
    const qreal before = page->property("contentY").toReal();
    QVERIFY2(before < page->property("contentHeight").toReal() - page->height() - 100, "room to scroll down");
    QTest::keyClick(o.window.get(), Qt::Key(key));
    o.advance(0.5);
    const qreal after = page->property("contentY").toReal();
    if (scrolls)
        QVERIFY2(after > before, qPrintable(u"stayed at %1"_s.arg(after)));
    else
        QCOMPARE(after, before);
}

void Keyboard::theFocusStaysInThePageAsAControlGivesWay_data()
{
    // The page, what the reader does with the keyboard, and the control that
    // holds the focus after (any control of the page when none is named).
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::newRow("a row translated") << u"boundaries"_s << u"translation0"_s << int(Qt::Key_Space)
                                      << u"translation1"_s;
    QTest::newRow("the title opened") << u"layout"_s << u"titleButton"_s << int(Qt::Key_Space) << u"titleField"_s;
    QTest::newRow("the title saved") << u"layout"_s << u"titleField"_s << int(Qt::Key_Return) << QString();
    QTest::newRow("the invite sent") << u"forms"_s << u"sendInvite"_s << int(Qt::Key_Space) << u"inviteAnother"_s;
}

void Keyboard::theFocusStaysInThePageAsAControlGivesWay()
{
    QFETCH(QString, slug);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, next);
    BookWindow o(slug, u"subtle"_s);
    QVERIFY2(o.window, qPrintable(o.error));
    QVERIFY(QTest::qWaitForWindowExposed(o.window.get()));
    o.advance(1);
    if (slug == u"forms") {
        o.item(u"inviteEmail"_s)->forceActiveFocus(Qt::TabFocusReason);
        for (const char c : {'x', '@', 'y', '.', 'z'})
            QTest::keyClick(o.window.get(), c);
    }
    if (control == u"titleField") {
        o.item(u"titleButton"_s)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(o.window.get(), Qt::Key_Space);
        o.advance(0.5);
    }
    QQuickItem* item = o.item(control);
    QVERIFY(item);
    item->forceActiveFocus(Qt::TabFocusReason);
    o.advance(0.5);
    QTest::keyClick(o.window.get(), Qt::Key(key));
    o.advance(1.5);

    QQuickItem* focus = o.window->activeFocusItem();
    QQuickItem* page = o.item(u"page"_s);
    QVERIFY(focus);
    QVERIFY2(focus->activeFocusOnTab() && page->isAncestorOf(focus),
             qPrintable(u"the focus fell to "_s + QString::fromLatin1(focus->metaObject()->className())));
    if (!next.isEmpty())
        QCOMPARE(focusName(o.window.get()), next);
    QVERIFY(focus->isVisible() && focus->isEnabled());
}

QTEST_MAIN(Keyboard)
#include "tst_keyboard.moc"
