// The shared pieces chapters are built from, offscreen: the plain button, the
// rounded clip, the text editor inside a scrolling page, the soft shadow,
// styled runs of outside text, and the hover rule of neighbouring cells; and
// the harness's own clock, which every motion test stands on.

#include "OrmselCore/spring.h"
#include "OrmselUI/controls/hoverrule.h"
#include "OrmselUI/text/styledruns.h"
#include "OrmselUI/design/tokens.h"
#include "quickharness.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// Turns the wheel over `item` by whole notches, positive towards the top,
// and lets what it starts run its course.
void turnWheel(QuickHarness& ui, QQuickItem* item, int notches)
{
    // Qt Quick's Flickable reads the wheel's speed from the events' times.
    static ulong stamp = 1000;
    const QPointF at = ui.at(item);
    QWheelEvent event(at, ui.window()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(stamp += 250);
    QCoreApplication::sendEvent(ui.window(), &event);
    ui.advance(1.0);
}

qreal top(QQuickItem* flickable)
{
    return flickable->property("contentY").toReal();
}

} // namespace

class Kit : public QObject {
    Q_OBJECT
private slots:
    void aPlainButtonIsAllSurface();
    void theClipFollowsEachRoundedCorner_data();
    void theClipFollowsEachRoundedCorner();
    void nothingShowsPastTheCornersAtAFractionalPosition_data();
    void nothingShowsPastTheCornersAtAFractionalPosition();
    void aBorderIsAsThickOnEverySide_data();
    void aBorderIsAsThickOnEverySide();
    void aLineIsDrawnOnWholeDevicePixels();
    void theEditorKeepsTheCaretInView();
    void theWheelGoesToThePageOnceTheEditorCannotScroll();
    void aShadowFadesFromItsStrengthToNothing();
    void outsideTextInRunsShowsAsTyped_data();
    void outsideTextInRunsShowsAsTyped();
    void runsCarryTheirWeightAndColour();
    void aLeaveClearsOnlyTheHighlightItHolds_data();
    void aLeaveClearsOnlyTheHighlightItHolds();
    void thePointerMovesStraightToTheNextCell();
    void aMotionAfterAPauseStartsFromItsStart_data();
    void aMotionAfterAPauseStartsFromItsStart();
    void aViewOnAPageTornDownWhileHiddenNeverAppears_data();
    void aViewOnAPageTornDownWhileHiddenNeverAppears();
};

// A tile whose whole surface is the button: every click counts, the second
// of a quick pair too, whoever listens for double clicks; its look follows the press; Tab reaches it and Space
// presses it; disabled, it takes nothing.
void Kit::aPlainButtonIsAllSurface()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Item {
    width: 400; height: 200
    property int clicks: 0
    property int doubles: 0
    property int locked: 0
    OPlainButton {
        id: tile
        objectName: "tile"
        x: 10; y: 10; width: 240
        padding: 14
        onClicked: parent.clicks++
        // Listening to the double click must not cost the second click.
        onDoubleClicked: parent.doubles++
        background: Rectangle { radius: 12; color: tile.pressed ? O.ink : O.soft }
        contentItem: OText { text: "Leverage"; size: 18; weight: Font.DemiBold }
    }
    OPlainButton {
        objectName: "locked"
        x: 10; y: 120; width: 240; height: 50
        enabled: false
        onClicked: parent.locked++
        background: Rectangle { color: O.soft }
    }
}
)"));
    QObject* root = ui.root();
    QQuickItem* tile = ui.item(u"tile"_s);
    QCOMPARE(tile->height(), tile->property("implicitContentHeight").toReal() + 28);
    QCOMPARE(ui.pixel(tile, {3, tile->height() / 2}), Tokens::soft());

    ui.doubleClick(tile);
    QCOMPARE(root->property("clicks").toInt(), 2);
    QCOMPARE(root->property("doubles").toInt(), 1);

    // The padding is part of the button.
    ui.press(tile, {2, 2});
    QCOMPARE(ui.pixel(tile, {6, tile->height() / 2}), Tokens::ink());
    ui.release(tile, {2, 2});
    QCOMPARE(ui.pixel(tile, {6, tile->height() / 2}), Tokens::soft());
    QCOMPARE(root->property("clicks").toInt(), 3);

    ui.key(Qt::Key_Tab);
    QVERIFY(tile->hasActiveFocus());
    ui.key(Qt::Key_Space);
    QCOMPARE(root->property("clicks").toInt(), 4);

    ui.click(ui.item(u"locked"_s));
    ui.doubleClick(ui.item(u"locked"_s));
    QCOMPARE(root->property("locked").toInt(), 0);
}

void Kit::theClipFollowsEachRoundedCorner_data()
{
    QTest::addColumn<QPointF>("corner"); // in the box, where the arc's two edges would meet
    QTest::addColumn<QPointF>("inward"); // the way into the box from there
    QTest::addColumn<QColor>("content");

    QTest::newRow("top left") << QPointF(0, 0) << QPointF(1, 1) << Tokens::ink();
    QTest::newRow("top right, under the hanging art") << QPointF(160, 0) << QPointF(-1, 1) << Tokens::magma();
    QTest::newRow("bottom right") << QPointF(160, 100) << QPointF(-1, -1) << Tokens::ink();
    QTest::newRow("bottom left") << QPointF(0, 100) << QPointF(1, -1) << Tokens::ink();
}

// Just outside each arc the ground shows, just inside the content; what
// hangs past the box's edge is cut there; the ring lies on top.
void Kit::theClipFollowsEachRoundedCorner()
{
    QFETCH(QPointF, corner);
    QFETCH(QPointF, inward);
    QFETCH(QColor, content);

    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 220; height: 160; color: O.rose
    ORoundedClip {
        objectName: "box"
        x: 30; y: 30; width: 160; height: 100
        radius: 14; ground: O.rose
        borderWidth: 1.5; borderColor: O.mist
        Rectangle { anchors.fill: parent; color: O.ink }
        Rectangle { x: 110; y: -20; width: 70; height: 70; color: O.magma }
    }
}
)"));
    QQuickItem* box = ui.item(u"box"_s);
    // The arc passes 4.1 points in from the corner along the diagonal; each
    // probe is a pixel wholly on one side of it.
    const QPointF outside = corner + inward * 2.5;
    const QPointF inside = corner + inward * 6.5;
    QCOMPARE(ui.pixel(box, outside), Tokens::rose());
    QCOMPARE(ui.pixel(box, inside), content);

    // The art reaches 20 points past the right and top edges: none of it shows.
    QCOMPARE(ui.pixel(box, {165, 20}), Tokens::rose());
    QCOMPARE(ui.pixel(box, {130, -5}), Tokens::rose());
    // The ring, inside the edge, midway along each side.
    QVERIFY(near(ui.pixel(box, {0, 50}), Tokens::mist()));
    QVERIFY(near(ui.pixel(box, {80, 99}), Tokens::mist()));
    QCOMPARE(ui.pixel(box, {80, 50}), Tokens::ink());
}

void Kit::nothingShowsPastTheCornersAtAFractionalPosition_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::newRow("on whole pixels") << QPointF(30, 30);
    QTest::newRow("a quarter down") << QPointF(30, 30.25);
    QTest::newRow("half way") << QPointF(30.5, 30.5);
    QTest::newRow("three quarters") << QPointF(30.75, 30.75);
}

// Laid out at a fraction of a pixel, the box's first row of pixels is
// partly its own: the ratio bar's ink showed grey across both top corners.
void Kit::nothingShowsPastTheCornersAtAFractionalPosition()
{
    QFETCH(QPointF, at);
    QuickHarness ui;
    QVERIFY(ui.load(QStringLiteral(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 220; height: 160; color: O.white
    ORoundedClip {
        objectName: "box"
        x: %1; y: %2; width: 160; height: 90
        radius: 14; ground: O.white
        Rectangle { anchors.fill: parent; color: O.ink }
    }
}
)").arg(at.x()).arg(at.y()).toUtf8()));
    const QImage image = ui.grab();
    // Two and a half points in from a side, the arc is six points in from
    // the other: the pixel on the box's edge there is wholly outside it.
    const QRectF box(at, QSizeF(160, 90));
    const QList<QPointF> corners{{box.left() + 2.5, box.top() + 0.25},  {box.right() - 2.5, box.top() + 0.25},
                                 {box.left() + 0.25, box.top() + 2.5},  {box.left() + 2.5, box.bottom() - 0.25},
                                 {box.right() - 2.5, box.bottom() - 0.25}};
    for (const QPointF& probe : corners) {
        const QColor shown = image.pixelColor(qFloor(probe.x()), qFloor(probe.y()));
        QVERIFY2(shown == Tokens::white(), qPrintable(u"%1 at %2, %3"_s.arg(shown.name()).arg(probe.x()).arg(probe.y())));
    }
    // Along the straight edges the content still reaches the edge.
    QCOMPARE(image.pixelColor(qFloor(box.center().x()), qFloor(box.top()) + 1), Tokens::ink());
}

void Kit::aBorderIsAsThickOnEverySide_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<qreal>("line");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<qreal>("pixels");

    QTest::newRow("1.5 on whole pixels") << QPointF(30, 30) << 1.5 << 10.0 << 1.0 << 2.0;
    QTest::newRow("1.5 half way") << QPointF(30.5, 30.5) << 1.5 << 10.0 << 1.0 << 2.0;
    QTest::newRow("1.5 a quarter in") << QPointF(30.25, 30.75) << 1.5 << 10.0 << 1.0 << 2.0;
    QTest::newRow("1.5 square") << QPointF(30, 30.5) << 1.5 << 0.0 << 1.0 << 2.0;
    QTest::newRow("1 half way") << QPointF(30.5, 30.5) << 1.0 << 10.0 << 1.0 << 1.0;
    QTest::newRow("2.5 on whole pixels") << QPointF(30, 30) << 2.5 << 10.0 << 1.0 << 3.0;
    QTest::newRow("1.5 at half opacity") << QPointF(30, 30.5) << 1.5 << 10.0 << 0.5 << 2.0;
}

// How much ink each side of a bordered box holds, summed across its edge
// midway along it. A Rectangle's 1.5-point border gave two pixels at the top
// and left and one at the bottom and right on the software renderer, two on
// every side on OpenGL. Black on white, a pixel's ink is how far it is from
// white; each is wholly inked or not at all. Seen through the box's opacity,
// the border is fainter and the fill is still white.
void Kit::aBorderIsAsThickOnEverySide()
{
    QFETCH(QPointF, at);
    QFETCH(qreal, line);
    QFETCH(qreal, radius);
    QFETCH(qreal, opacity);
    QFETCH(qreal, pixels);

    QuickHarness ui;
    QVERIFY(ui.load(QStringLiteral(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 200; height: 150; color: "white"
    Item {
        objectName: "holder"
        Rectangle {
            width: 120; height: 80
            radius: %3; color: "white"; opacity: %2
            border.color: "black"
            border.width: O.lineWidth(%1, Screen.devicePixelRatio)
            border.pixelAligned: false
        }
    }
}
)").arg(line).arg(opacity).arg(radius).toUtf8()));
    // Drawn first on whole pixels, then moved with what holds it, as a page
    // that slides in moves it.
    ui.frame();
    ui.item(u"holder"_s)->setPosition(at);
    ui.frame();
    const QImage image = ui.grab();
    const QRectF box(at, QSizeF(120, 80));
    const auto ink = [&image](int x, int y) { return (255 - qGray(image.pixel(x, y))) / 255.0; };
    bool crisp = true;
    const auto across = [&](int fixed, double edge, bool rows) {
        double sum = 0;
        for (int i = qFloor(edge) - 4; i <= qFloor(edge) + 4; ++i) {
            const double here = rows ? ink(fixed, i) : ink(i, fixed);
            crisp = crisp && (here < 0.02 || std::abs(here - opacity) < 0.02);
            sum += here;
        }
        return sum;
    };
    const int middleX = qFloor(box.center().x());
    const int middleY = qFloor(box.center().y());
    const QList<std::pair<const char*, double>> sides{{"top", across(middleX, box.top(), true)},
                                                       {"bottom", across(middleX, box.bottom(), true)},
                                                       {"left", across(middleY, box.left(), false)},
                                                       {"right", across(middleY, box.right(), false)}};
    for (const auto& [side, thickness] : sides)
        QVERIFY2(std::abs(thickness - pixels * opacity) < 0.05,
                 qPrintable(u"%1 holds %2 of ink, not %3"_s.arg(QLatin1String(side)).arg(thickness).arg(pixels * opacity)));
    QVERIFY2(crisp, "the border's sides lie between pixels");
    QCOMPARE(image.pixelColor(middleX, middleY), QColor(Qt::white));
}

// At a pixel ratio of 2, 1.5 points is three whole pixels and is kept; a
// line never thins to nothing, and no line stays none.
void Kit::aLineIsDrawnOnWholeDevicePixels()
{
    const struct {
        double points, ratio, drawn;
    } cases[] = {{1.5, 1, 2}, {1.5, 2, 1.5}, {1.5, 1.25, 1.6}, {0.3, 1, 1}, {2.5, 1, 3},
                 {0, 1, 0}, {1.5, 0, 2}};
    for (const auto& c : cases)
        QVERIFY2(qFuzzyCompare(1 + Tokens::lineWidth(c.points, c.ratio), 1 + c.drawn),
                 qPrintable(u"%1 at %2 is drawn %3 wide"_s.arg(c.points).arg(c.ratio).arg(Tokens::lineWidth(c.points, c.ratio))));
}

// Typing past the last line that shows scrolls the editor with the caret;
// every keystroke reaches the owner, and what the owner holds shows as
// plain text, markup and all.
void Kit::theEditorKeepsTheCaretInView()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Item {
    width: 400; height: 200
    property string draft: ""
    OTextEditor {
        objectName: "editor"
        x: 20; y: 20; width: 300; height: 90
        text: parent.draft
        onEdited: text => parent.draft = text
    }
}
)"));
    QObject* root = ui.root();
    QQuickItem* editor = ui.item(u"editor"_s);
    QQuickItem* area = ui.item(u"editorArea"_s);
    QQuickItem* view = area->parentItem()->parentItem();
    QCOMPARE(view->height(), 70.0);

    ui.click(editor);
    QVERIFY(area->hasActiveFocus());
    for (int line = 1; line <= 6; ++line) {
        ui.type(u"line %1"_s.arg(line));
        ui.key(Qt::Key_Return);
    }
    ui.type(u"last"_s);
    ui.frame();
    QCOMPARE(root->property("draft").toString(), u"line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nlast"_s);
    const QRectF caret = area->property("cursorRectangle").toRectF();
    QVERIFY2(top(view) > 0, "the editor did not scroll");
    QVERIFY2(caret.top() >= top(view) && caret.bottom() <= top(view) + view->height() + 0.5,
             qPrintable(u"caret %1–%2, view %3–%4"_s.arg(caret.top()).arg(caret.bottom()).arg(top(view)).arg(
                 top(view) + view->height())));

    // A long line wraps at the editor's width rather than running on.
    ui.type(u" and a line long enough to wrap at three hundred points less the padding"_s);
    QVERIFY(area->property("lineCount").toInt() >= 9);
    QCOMPARE(area->width(), 280.0);

    root->setProperty("draft", u"<b>bold</b> &amp; <img src=\"x.png\">"_s);
    QCOMPARE(area->property("length").toInt(), 35);
    QCOMPARE(area->property("text").toString(), u"<b>bold</b> &amp; <img src=\"x.png\">"_s);
}

// The wheel over the editor scrolls the editor while it can move that way
// and the page once it cannot, in both directions; an editor with too
// little to scroll passes every turn on.
void Kit::theWheelGoesToThePageOnceTheEditorCannotScroll()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Flickable {
    objectName: "page"
    width: 400; height: 300; contentHeight: 1200
    boundsBehavior: Flickable.StopAtBounds
    OTextEditor {
        objectName: "long"
        y: 200; width: 300; height: 90
        text: "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"
    }
    OTextEditor { objectName: "short"; y: 400; width: 300; height: 90; text: "one line" }
}
)"));
    QQuickItem* page = ui.root();
    QQuickItem* editor = ui.item(u"long"_s);
    QQuickItem* view = ui.item(u"editorArea"_s)->parentItem()->parentItem();
    const qreal most = view->property("contentHeight").toReal() - view->height();
    QVERIFY(most > 100);

    // Down: the editor to its end first, the page stays.
    int turns = 0;
    while (top(view) < most && turns++ < 20) {
        turnWheel(ui, editor, -1);
        QCOMPARE(top(page), 0.0);
    }
    QCOMPARE(top(view), most);
    turnWheel(ui, editor, -1);
    QVERIFY(top(page) > 0);
    QCOMPARE(top(view), most);

    // Up: the editor back to its top first, then the page.
    const qreal pageTop = top(page);
    turns = 0;
    while (top(view) > 0 && turns++ < 20) {
        turnWheel(ui, editor, 1);
        QCOMPARE(top(page), pageTop);
    }
    QCOMPARE(top(view), 0.0);
    turnWheel(ui, editor, 1);
    QVERIFY(top(page) < pageTop);

    // Nothing to scroll in the short one: the page moves at once, both ways.
    page->setProperty("contentY", 250);
    QQuickItem* shortOne = ui.item(u"short"_s);
    turnWheel(ui, shortOne, -1);
    QVERIFY(top(page) > 250);
    const qreal lower = top(page);
    turnWheel(ui, shortOne, 1);
    QVERIFY(top(page) < lower);
}

// A dose card's shadow: where every layer overlaps it is black at 12 %; at
// the card's own edge about half that; past the blur's reach nothing. The
// offset carries it down, so it shows below the card and not above.
void Kit::aShadowFadesFromItsStrengthToNothing()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Rectangle {
    width: 500; height: 300; color: O.white
    OSoftShadow {
        objectName: "shadow"
        x: 60; y: 60; width: 380; height: 160
        radius: 16; inset: 20; spread: 20; offsetY: 10
        color: "black"; strength: 0.12
    }
}
)"));
    QQuickItem* shadow = ui.item(u"shadow"_s);
    auto darkness = [&](QPointF at) { return 255 - ui.pixel(shadow, at).red(); };
    const int full = 255 - blend(Qt::black, Qt::white, 0.12).red();

    QVERIFY2(std::abs(darkness({190, 90}) - full) <= 2, qPrintable(QString::number(darkness({190, 90}))));
    // The bottom edge, 10 down: half the layers reach it.
    const int edge = darkness({190, 170});
    QVERIFY2(edge > full / 3 && edge < full * 2 / 3, qPrintable(QString::number(edge)));
    // It fades steadily outwards and is gone past the reach.
    QVERIFY(darkness({190, 180}) < edge);
    QCOMPARE(darkness({190, 160 + 10 + 21}), 0);
    // Lower than it is high: above the card only the thin end shows.
    QVERIFY(darkness({190, 0}) < darkness({190, 160 - 1}));
    QCOMPARE(darkness({190, -11}), 0);
}

void Kit::outsideTextInRunsShowsAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a tag in an address") << u"<b>x</b>@y.z"_s;
    QTest::newRow("an image") << u"<img src=\"https://example.com/x.png\">"_s;
    QTest::newRow("an entity") << u"&amp; &lt;"_s;
    QTest::newRow("quotes") << u"\"Ship\" it's"_s;
    QTest::newRow("blanks around and between") << u"  x@y.z   and  "_s;
    QTest::newRow("a tab") << u"a\tb"_s;
    QTest::newRow("a run of no-break spaces") << u"sent\u00A0\u00A0\u00A0to"_s;
    QTest::newRow("em and ideographic spaces") << u"a\u2003\u2003b\u3000\u3000c\u202F\u202Fd"_s;
    QTest::newRow("a line break") << u"first\nsecond"_s;
}

// Whatever the outside text holds, the styled paragraph shows it exactly as
// the same text shown plain: the same characters, the same width, the same lines.
void Kit::outsideTextInRunsShowsAsTyped()
{
    QFETCH(QString, typed);

    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Column {
    width: 600
    property string typed
    OText { objectName: "styled"; textFormat: Text.StyledText; text: StyledRuns.join([{ text: parent.typed }]) }
    OText { objectName: "plain"; text: parent.typed }
}
)"));
    ui.root()->setProperty("typed", typed);
    QQuickItem* styled = ui.item(u"styled"_s);
    QQuickItem* plain = ui.item(u"plain"_s);
    QCOMPARE(styled->implicitWidth(), plain->implicitWidth());
    QCOMPARE(styled->property("lineCount").toInt(), plain->property("lineCount").toInt());
    QCOMPARE(styled->implicitHeight(), plain->implicitHeight());
}

void Kit::runsCarryTheirWeightAndColour()
{
    QCOMPARE(styledRuns({{u"Invite sent to "_s}, {u"<b>x</b>@y.z"_s, true}, {u"."_s, false, Tokens::magma()}}),
             u"Invite&#32;sent&#32;to&#32;<b>&lt;b&gt;x&lt;/b&gt;@y.z</b><font color=\"#e61924\">.</font>"_s);
    QCOMPARE(styledRuns({{u"today"_s, true, QColor(0x15803D)}}), u"<font color=\"#15803d\"><b>today</b></font>"_s);
    QCOMPARE(styledRuns({{u"polished."_s}, {u"\nThe"_s, false, Tokens::alpha(Tokens::ink(), 0.5)}}),
             u"polished.<font color=\"#800b0b0d\"><br>The</font>"_s);

    // From QML: colours as tokens or as text; a run without a weight is regular.
    StyledRuns runs;
    QCOMPARE(runs.join({QVariantMap{{u"text"_s, u"Three things need you "_s}},
                        QVariantMap{{u"text"_s, u"today"_s}, {u"bold"_s, true}, {u"color"_s, u"#15803D"_s}},
                        QVariantMap{{u"text"_s, u"."_s}, {u"color"_s, QVariant::fromValue(Tokens::magma())}}}),
             u"Three&#32;things&#32;need&#32;you&#32;<font color=\"#15803d\"><b>today</b></font>"
             u"<font color=\"#e61924\">.</font>"_s);

    // Drawn: the bold run is wider than the same word regular.
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Column {
    OText { objectName: "bold"; textFormat: Text.StyledText; text: StyledRuns.join([{ text: "today", bold: true }]) }
    OText { objectName: "regular"; text: "today" }
}
)"));
    QVERIFY(ui.item(u"bold"_s)->implicitWidth() > ui.item(u"regular"_s)->implicitWidth());
}

void Kit::aLeaveClearsOnlyTheHighlightItHolds_data()
{
    QTest::addColumn<QVariantList>("events"); // [+1, key]: the pointer enters; [-1, key]: it leaves
    QTest::addColumn<QVariant>("hot");

    // Each event a QVariant, so that a list of one event is not taken for a
    // copy of that event's own pair.
    auto enter = [](QVariant key) { return QVariant(QVariantList{1, key}); };
    auto leave = [](QVariant key) { return QVariant(QVariantList{-1, key}); };
    const QVariant type = u"type"_s, forms = u"forms"_s, layout = u"layout"_s;
    QTest::newRow("nothing yet") << QVariantList{} << QVariant();
    QTest::newRow("over a cell") << QVariantList{enter(type)} << type;
    QTest::newRow("out again") << QVariantList{enter(type), leave(type)} << QVariant();
    QTest::newRow("to the next, leave first") << QVariantList{enter(type), leave(type), enter(forms)} << forms;
    QTest::newRow("to the next, enter first") << QVariantList{enter(type), enter(forms), leave(type)} << forms;
    QTest::newRow("a late leave of a cell long gone")
        << QVariantList{enter(type), enter(forms), enter(layout), leave(type)} << layout;
    QTest::newRow("a leave of a cell never entered") << QVariantList{leave(type)} << QVariant();
    QTest::newRow("positions as keys, enter first")
        << QVariantList{enter(2), enter(3), leave(2)} << QVariant(3);
    QTest::newRow("a position from script is the same position")
        << QVariantList{enter(3), leave(3.0)} << QVariant();
}

void Kit::aLeaveClearsOnlyTheHighlightItHolds()
{
    QFETCH(QVariantList, events);
    QFETCH(QVariant, hot);

    HoverRule rule;
    QSignalSpy changed(&rule, &HoverRule::hotChanged);
    QVariant last;
    int changes = 0;
    for (const QVariant& event : events) {
        const QVariantList step = event.toList();
        step[0].toInt() > 0 ? rule.enter(step[1]) : rule.leave(step[1]);
        if (rule.hot() != last)
            ++changes;
        last = rule.hot();
    }
    QCOMPARE(rule.hot(), hot);
    QCOMPARE(rule.lit(), hot.isValid());
    QCOMPARE(changed.size(), changes);
}

// Two cells with no gap between them: the pointer goes straight from the
// first into the second and the second is lit, whichever event came first.
void Kit::thePointerMovesStraightToTheNextCell()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Item {
    width: 200; height: 120
    HoverRule { id: hover; objectName: "hover" }
    Repeater {
        model: 2
        Rectangle {
            required property int index
            objectName: "cell" + index
            y: index * 40; width: 200; height: 40
            color: hover.hot === index ? O.soft : O.white
            HoverHandler { onHoveredChanged: hovered ? hover.enter(parent.index) : hover.leave(parent.index) }
        }
    }
}
)"));
    auto* rule = ui.object<HoverRule>(u"hover"_s);
    QQuickItem* first = ui.item(u"cell0"_s);
    QQuickItem* second = ui.item(u"cell1"_s);
    ui.hover(first, {100, 39});
    QCOMPARE(rule->hot(), QVariant(0));
    ui.hover(second, {100, 0});
    QCOMPARE(rule->hot(), QVariant(1));
    QCOMPARE(ui.pixel(second, {100, 20}), Tokens::soft());
    QCOMPARE(ui.pixel(first, {100, 20}), Tokens::white());
    ui.leave();
    QVERIFY(!rule->lit());
}

void Kit::aMotionAfterAPauseStartsFromItsStart_data()
{
    QTest::addColumn<double>("pause");
    QTest::newRow("as soon as it is shown") << 0.0;
    QTest::newRow("after a frame with nothing moving") << 0.016;
    QTest::newRow("after a second with nothing moving") << 1.0;
    QTest::newRow("after five") << 5.0;
}

// However long nothing moved before, a spring started now is 16 ms along
// after one frame, part way after a tenth of a second and home after one.
void Kit::aMotionAfterAPauseStartsFromItsStart()
{
    QFETCH(double, pause);
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Item {
    width: 10; height: 10
    property bool on: false
    property real value: on ? 1 : 0
    Behavior on value { OAnimation { motion: OAnim.spring(0.5, 0.85) } }
}
)"));
    const Spring spring(0.5, 0.85);
    auto along = [&](double t) { return spring.at(t, {}, 1).position; };
    for (bool on : {true, false}) {
        ui.advance(pause);
        ui.root()->setProperty("on", on);
        ui.advance(0.016);
        const double moved = on ? ui.root()->property("value").toDouble() : 1 - ui.root()->property("value").toDouble();
        QVERIFY2(qAbs(moved - along(0.016)) < 0.02, qPrintable(QString::number(moved)));
        ui.advance(0.084);
        const double tenth = on ? ui.root()->property("value").toDouble() : 1 - ui.root()->property("value").toDouble();
        QVERIFY2(qAbs(tenth - along(0.1)) < 0.05, qPrintable(QString::number(tenth)));
        ui.advance(1.0);
        QCOMPARE(ui.root()->property("value").toDouble(), on ? 1.0 : 0.0);
    }
}

void Kit::aViewOnAPageTornDownWhileHiddenNeverAppears_data()
{
    QTest::addColumn<QString>("hidden");
    QTest::newRow("by what holds the page") << u"holder"_s;
    QTest::newRow("the page itself") << u"page"_s;
}

// Torn down, a page lets go of its items one by one, and an item let go of
// is no longer hidden by anything: what waits for the page must not take that
// for the page being shown (nor ask the page, half destroyed, if it is whole).
void Kit::aViewOnAPageTornDownWhileHiddenNeverAppears()
{
    QFETCH(QString, hidden);
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import QtQuick
import OrmselUI
Item {
    width: 10; height: 10
    Item {
        objectName: "holder"
        OFoldPage {
            objectName: "page"
            Item { Item { OAppear { objectName: "appear" } } }
        }
    }
}
)"));
    auto* appear = ui.root()->findChild<QObject*>(u"appear"_s);
    QVERIFY(appear);
    ui.advance(0.016);
    QVERIFY(appear->property("shown").toBool());
    ui.item(hidden)->setVisible(false);
    QVERIFY(!appear->property("shown").toBool());

    QSignalSpy appeared(appear, SIGNAL(appeared()));
    QSignalSpy changed(appear, SIGNAL(shownChanged()));
    delete ui.item(u"page"_s);
    QCOMPARE(appeared.size(), 0);
    QCOMPARE(changed.size(), 0);
}

QTEST_MAIN(Kit)
#include "tst_kit.moc"
