/*
 * Drives the on-screen surfaces of the store (the corner stack of bubbles, the incident panel and
 * its fold, the words a tap sends flying, and the speech-bubble outline) and checks their layout,
 * pixels, hit areas and timing. Screen builds a Comm on a hand-advanced clock and a scripted
 * chance, hands it to QML as the context property "store" and loads a window through QuickHarness.
 * Each test changes the store with say or send, then calls show, frame or advance before reading
 * anything, since the screen only follows the store once time has run. Items are found by
 * objectName with findItem and named, and bubbles are read back top to bottom by their ackId.
 */
#include "OrmselUI/store/comm.h"
#include "OrmselUI/surfaces/speech.h"
#include "OrmselUI/design/tokens.h"

#include "manualtime.h"
#include "quickharness.h"

#include <QPainterPathStroker>
#include <QPointer>
#include <QQmlContext>
#include <QTest>
#include <QTransform>

#include <functional>

using namespace ormsel;
using namespace ormsel::testing;
using namespace Qt::StringLiterals;

namespace {

// The two speakers the bubbles are said by; decisions come from kClaude, failures and incidents
// from kCodex.
const Actor kClaude{u"AZ"_s, Vendor::Claude, u"Claude"_s};
const Actor kCodex{u"KN"_s, Vendor::Codex, u"Codex"_s};

// An empty page that counts the clicks reaching it, the reaction layer, and
// the corner stack over both, as the book's window lays them out.
const QByteArray kWindow = R"(
import QtQuick
import OrmselUI
Item {
    width: 1280; height: 840
    MouseArea { objectName: "page"; property int clicks: 0; anchors.fill: parent; onClicked: clicks++ }
    ReactLayer { anchors.fill: parent }
    OAckStack { objectName: "stack"; anchors.fill: parent; comm: store }
}
)";

// Depth-first, parent before children: the root itself is tried first, and the first match found
// is returned. A null root or no match gives null, which callers check with QVERIFY or compare
// against nullptr.
QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match)
{
    if (!root)
        return nullptr;
    if (match(root))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, match))
            return found;
    }
    return nullptr;
}

// An item only counts as present while it is visible, so a hidden close button, chip or badge
// reads as missing; the presence checks in aBubbleIsTreatedByItsStakes depend on this.
QQuickItem* named(QQuickItem* root, const QString& name)
{
    return findItem(root, [&](QQuickItem* item) { return item->objectName() == name && item->isVisible(); });
}

// Store ids in the store's own order, to compare with the ids read off the screen in bubbleIds.
QList<int> ids(const QList<Ack>& acks)
{
    QList<int> list;
    for (const Ack& ack : acks)
        list << ack.id;
    return list;
}

// A store on a clock and a chance the test holds, shown in a window.
struct Screen {
    // Time only moves when a test calls time.advance, so a bubble's timed removal happens exactly
    // where the test puts it.
    ManualTime time;
    // No aside, no tilt: 0.9 is above the aside's 0.6, and 0.625 lands the
    // tilt's -2.5 … 1.5 on 0.
    ScriptedRandom random{{0.9, 0.625}};
    // Members are initialised in declaration order, so time and random already exist when comm
    // takes its services from them.
    Comm comm{time.services(&random)};
    // Declared after comm, so ui is destroyed first and the loaded QML is torn down while the
    // store it was given still exists.
    QuickHarness ui;
    // The result of load; every test verifies it first, because a failed load leaves every item
    // lookup null.
    bool loaded = false;

    // The store is set as a context property before load, so QML bindings to `store` resolve when
    // the window is first created.
    explicit Screen(const QByteArray& qml = kWindow)
    {
        ui.engine().rootContext()->setContextProperty(u"store"_s, &comm);
        loaded = ui.load(qml, {1280, 840});
    }

    // What the store changed is laid out and its transitions run for `seconds`.
    void show(double seconds = 1.0) { ui.advance(seconds); }

    // The bubbles on screen, top to bottom, leaving ones included.
    QList<QQuickItem*> bubbles() const
    {
        // Empty when the column or its content item is absent, as it is in windows without an
        // OAckStack.
        QList<QQuickItem*> list;
        auto* column = ui.item(u"column"_s);
        auto* content = column ? column->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!content)
            return list;
        for (QQuickItem* child : content->childItems()) {
            // Only children that carry an ackId are bubbles; other children of the content item
            // are passed over.
            if (child->property("ackId").isValid() && child->isVisible())
                list << child;
        }
        // Sorted by y so the list runs top to bottom, whatever order the content item keeps its
        // children in.
        std::sort(list.begin(), list.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return list;
    }
    // Null when no visible bubble carries that id, which the tests use to tell that a bubble has
    // gone.
    QQuickItem* bubble(int ackId) const
    {
        for (QQuickItem* item : bubbles()) {
            if (item->property("ackId").toInt() == ackId)
                return item;
        }
        return nullptr;
    }
    QList<int> bubbleIds() const
    {
        QList<int> list;
        for (QQuickItem* item : bubbles())
            list << item->property("ackId").toInt();
        return list;
    }
    // Reads the counter on the "page" MouseArea, so this works only with the kWindow layout.
    int pageClicks() const { return ui.item(u"page"_s)->property("clicks").toInt(); }
    // The incident loader's item, or null while the loader is missing or holds nothing.
    QQuickItem* panel() const
    {
        auto* loader = ui.item(u"incident"_s);
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // A Decision bubble by kClaude with a fixed text and trace; origin defaults to Agent, which
    // per the stakes table shows an origin chip on a decision.
    Ack decision(QList<Action> actions = {}, std::optional<Source> origin = Source::Agent)
    {
        return comm.say({.text = u"Per card or per person?"_s, .stakes = Stakes::Decision, .by = kClaude,
                         .actions = std::move(actions), .origin = origin, .via = u"Claude AZ"_s, .trace = u"tr_0001"_s});
    }
    // An Incident by kCodex from the system, which appears in the panel rather than in the column
    // of bubbles.
    Ack incident(const QString& text, QList<Action> actions = {})
    {
        return comm.say({.text = text, .stakes = Stakes::Incident, .by = kCodex, .actions = std::move(actions),
                         .nextUpdate = u"09:56"_s, .origin = Source::System, .via = u"ormsel"_s, .trace = u"tr_0002"_s});
    }
};

} // namespace

class SurfacesTest : public QObject {
    Q_OBJECT
private slots:
    void bubblesComeInTheStoresOrder();
    void aBubbleIsTreatedByItsStakes_data();
    void aBubbleIsTreatedByItsStakes();
    void pressingAnActionRunsItThenRemovesTheBubble();
    void anAnswerEntersOnItsSpringAsTheQuestionLeaves();
    void anActionMayChangeTheStoreItIsPressedIn_data();
    void anActionMayChangeTheStoreItIsPressedIn();
    void theCloseButtonDismisses();
    void aLowBubbleGoesByItself();
    void onlyWhatIsDrawnTakesTheClick_data();
    void onlyWhatIsDrawnTakesTheClick();
    void aTiltedBubbleIsHitWhereItIsDrawn();
    void aNewIncidentKeepsThePanelAndItsFold();
    void anIncidentStraightensTheBubblesShown();
    void incidentActionsRunAndNothingElse();
    void aTapLaunchesAWordUnlessAnIncidentShows();
    void wordsTravelWithTheirControlAsThePageScrolls();
    void wordsGoWithTheirControl();
    void theOutlineReachesOutOnTheTailsSideOnly_data();
    void theOutlineReachesOutOnTheTailsSideOnly();
    void theInkRunsAcrossTheTailsBase_data();
    void theInkRunsAcrossTheTailsBase();
    void aSpeechBubblePopsOutOfItsTail_data();
    void aSpeechBubblePopsOutOfItsTail();
    void aSpeechButtonSaysItsTitle();
};

void SurfacesTest::bubblesComeInTheStoresOrder()
{
    Screen s;
    QVERIFY(s.loaded);
    // The demonstration: Talo's release, Claude's question, Codex's failed export.
    s.comm.send({Subject::Release, u"approved"_s, Source::You, Ask::None, Outcome::Ok, u"v0.2.0"_s});
    s.comm.send({Subject::Issue, u"asked"_s, Source::Agent, Ask::Required, Outcome::Ok, u"Plaqo"_s, kClaude, {},
                 u"Plaqo data model: one document per card, or one per person with cards inside?"_s},
                {{u"Per Card"_s, [] {}}, {u"Per Person"_s, [] {}}});
    s.comm.send({Subject::Issue, u"failed"_s, Source::Agent, Ask::Optional, Outcome::Failed, u"export"_s, kCodex, {},
                 u"Export stopped at row 1,204."_s});
    // One second of layout and transitions, so every bubble has finished entering before positions
    // are read.
    s.show();

    // The screen shows the bubbles in exactly the store's order.
    QCOMPARE(s.bubbleIds(), ids(s.comm.bubbles()));
    const QList<QQuickItem*> shown = s.bubbles();
    QCOMPARE(shown.size(), 3);
    // A column 18 from the top and, with its tail's room, 18 from the trailing edge, 10 apart.
    QCOMPARE(shown[0]->mapToScene({0, 0}), QPointF(1280 - 18 - 352, 18));
    // The second bubble begins 10 below the first one's bottom edge.
    QCOMPARE(shown[1]->y(), shown[0]->y() + shown[0]->height() + 10);
    QVERIFY(named(shown[1], u"action Per Card"_s));
    QVERIFY(named(shown[1], u"action Per Person"_s));
}

void SurfacesTest::aBubbleIsTreatedByItsStakes_data()
{
    QTest::addColumn<Stakes>("stakes");
    QTest::addColumn<std::optional<Source>>("origin");
    QTest::addColumn<QColor>("body");
    QTest::addColumn<QColor>("shadow");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("chip");
    QTest::addColumn<bool>("badge");

    // Low stakes: a white body, no close button, chip or badge, even though an agent said it.
    QTest::newRow("low, even from an agent")
        << Stakes::Low << std::optional(Source::Agent) << Tokens::white() << Tokens::magma() << false << false << false;
    QTest::newRow("a decision from an agent")
        << Stakes::Decision << std::optional(Source::Agent) << Tokens::ink() << Tokens::magma() << true << true << false;
    // An ink decision loses its origin chip when its origin is You rather than an agent.
    QTest::newRow("a decision Talo made")
        << Stakes::Decision << std::optional(Source::You) << Tokens::ink() << Tokens::magma() << true << false << false;
    // A failure has an error-coloured shadow in place of magma, and shows all three: close, chip
    // and badge.
    QTest::newRow("a failure from a signal")
        << Stakes::Failure << std::optional(Source::Signal) << Tokens::white() << Tokens::error() << true << true << true;
}

void SurfacesTest::aBubbleIsTreatedByItsStakes()
{
    QFETCH(Stakes, stakes);
    QFETCH(std::optional<Source>, origin);
    QFETCH(QColor, body);
    QFETCH(QColor, shadow);
    QFETCH(bool, close);
    QFETCH(bool, chip);
    QFETCH(bool, badge);

    Screen s;
    QVERIFY(s.loaded);
    // One action in every row, so the button's ink and kind are checked for each kind of stakes.
    const Ack ack = s.comm.say({.text = u"Export stopped at row 1,204."_s, .stakes = stakes, .by = kCodex,
                                .actions = {{u"Retry"_s, [] {}}}, .origin = origin, .trace = u"tr_0009"_s});
    s.show();

    QQuickItem* bubble = s.bubble(ack.id);
    QVERIFY(bubble);
    QQuickItem* frame = named(bubble, u"body"_s);
    QVERIFY(frame);
    // The body is 340 wide whatever the stakes.
    QCOMPARE(frame->width(), 340.0);
    const double h = frame->height();
    // Inside the body near its lower edge, and in the hard shadow 5 below it.
    QVERIFY2(near(s.ui.pixel(frame, {30, h - 6}), body), qPrintable(s.ui.pixel(frame, {30, h - 6}).name()));
    QVERIFY2(near(s.ui.pixel(frame, {200, h + 3.5}), shadow), qPrintable(s.ui.pixel(frame, {200, h + 3.5}).name()));
    QCOMPARE(named(bubble, u"close"_s) != nullptr, close);
    QCOMPARE(named(bubble, u"origin"_s) != nullptr, chip);
    QCOMPARE(named(bubble, u"badge"_s) != nullptr, badge);
    // Buttons on an ink bubble are drawn for ink.
    QQuickItem* retry = named(bubble, u"action Retry"_s);
    QVERIFY(retry);
    // Only the Decision rows have an ink body, so only their button is drawn for ink.
    QCOMPARE(retry->property("ink").toBool(), stakes == Stakes::Decision);
    // A lone action is always the primary button.
    QCOMPARE(retry->property("kind").toInt(), int(ButtonKind::Primary));
}

void SurfacesTest::pressingAnActionRunsItThenRemovesTheBubble()
{
    Screen s;
    QVERIFY(s.loaded);
    // Records which action ran; wasStillThere is read inside the action, while the store is still
    // handling the press.
    QStringList ran;
    bool wasStillThere = false;
    int id = 0;
    id = s.decision({{u"Per Card"_s, [&] { ran << u"card"_s; }},
                     {u"Per Person"_s, [&] {
                          ran << u"person"_s;
                          wasStillThere = s.comm.bubbles().size() == 1;
                      }}})
             .id;
    s.show();
    QQuickItem* bubble = s.bubble(id);
    QQuickItem* second = named(bubble, u"action Per Person"_s);
    // The second of two actions is drawn as secondary.
    QCOMPARE(second->property("kind").toInt(), int(ButtonKind::Secondary));

    s.ui.click(second);
    QCOMPARE(ran, QStringList{u"person"_s});
    QVERIFY2(wasStillThere, "the action runs before its bubble is removed");
    // The store is empty straight after the press, while the bubble is still on screen.
    QVERIFY(s.comm.items().isEmpty());

    // The bubble shrinks away, and only then is it gone.
    s.show(0.1);
    // After 0.1 s the same item is still shown, partly faded.
    QCOMPARE(s.bubble(id), bubble);
    QVERIFY(bubble->opacity() < 1);
    s.show(0.5);
    // After 0.6 s in all, the shrink has ended and nothing is shown.
    QVERIFY(s.bubbles().isEmpty());
}

void SurfacesTest::anAnswerEntersOnItsSpringAsTheQuestionLeaves()
{
    Screen s;
    QVERIFY(s.loaded);
    // The question's answer is said by its action, so the answer comes in
    // and the question goes in one turn, the removal last.
    const Ack question = s.decision({{u"Per Card"_s, [&] {
        s.comm.say({.text = u"Per card. Same as my lean. Writing it up."_s, .stakes = Stakes::Low, .by = kClaude});
    }}});
    s.show();
    // QPointer because the leaving item may be deleted once its exit transition ends; the check at
    // 0.25 s allows it to be null.
    QPointer<QQuickItem> leaving = s.bubble(question.id);
    s.ui.click(named(leaving, u"action Per Card"_s));
    // The removal that the press set off is timed on a 0.25 s ease-out.
    QCOMPARE(s.comm.change(), Curve::easeOut(0.25));
    // One frame is enough for the answer's bubble to be created and read.
    s.ui.frame();
    QQuickItem* entering = s.bubble(s.comm.bubbles().first().id);
    QVERIFY(entering);
    QCOMPARE(entering->property("change").value<Curve>(), Curve::spring(0.4, 0.65));
    QCOMPARE(leaving->property("change").value<Curve>(), Curve::easeOut(0.25));

    // A quarter of a second on, the question has shrunk away while the answer
    // overshoots its size, as the spring does and an ease-out never would.
    s.show(0.25);
    // Gone, hidden, or at 0.4 of its size, which is the scale it shrinks to.
    QVERIFY(!leaving || !leaving->isVisible() || leaving->scale() == 0.4);
    QVERIFY2(entering->scale() > 1.01, qPrintable(QString::number(entering->scale())));
    // Once the spring settles, the answer is at full size and fully opaque.
    s.show(1.0);
    QCOMPARE(entering->scale(), 1.0);
    QCOMPARE(entering->opacity(), 1.0);
}

void SurfacesTest::anActionMayChangeTheStoreItIsPressedIn_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("left");

    // Clearing from inside an action leaves nothing, not even the low bubble that was there
    // before.
    QTest::newRow("clear everything") << u"clear"_s << QStringList{};
    // An incident sent from the action is added after the low bubble, while the pressed decision
    // still goes.
    QTest::newRow("send an incident") << u"incident"_s << QStringList{u"low"_s, u"incident"_s};
    // Dismissing its own bubble before the press removes it must not remove anything else.
    QTest::newRow("dismiss its own bubble") << u"dismiss"_s << QStringList{u"low"_s};
}

void SurfacesTest::anActionMayChangeTheStoreItIsPressedIn()
{
    QFETCH(QString, change);
    QFETCH(QStringList, left);

    Screen s;
    QVERIFY(s.loaded);
    s.comm.say({.text = u"Saved."_s, .stakes = Stakes::Low, .by = Actor::hq()});
    // Declared before the call so that the action's lambda captures it by reference and reads the
    // real id when it is pressed, not the 0 it starts with.
    int id = 0;
    id = s.decision({{u"Go"_s, [&] {
                         if (change == u"clear"_s)
                             s.comm.clear();
                         else if (change == u"incident"_s)
                             s.incident(u"Webhooks returning 502."_s);
                         else
                             s.comm.dismiss(id);
                     }}})
             .id;
    s.show();

    s.ui.click(named(s.bubble(id), u"action Go"_s));
    s.show();
    QStringList stakes;
    // Stakes read as their raw names, in the store's order, to compare with the row's expected
    // list.
    for (const Ack& ack : s.comm.items())
        stakes << rawValue(ack.stakes);
    QCOMPARE(stakes, left);
    // In every row the pressed bubble is gone from the screen.
    QVERIFY(!s.bubble(id));
    // Whatever the action did, the screen ends up with as many bubbles as the store holds.
    QCOMPARE(s.bubbles().size(), int(s.comm.bubbles().size()));
}

void SurfacesTest::theCloseButtonDismisses()
{
    Screen s;
    QVERIFY(s.loaded);
    const Ack ack = s.comm.say({.text = u"Export stopped."_s, .stakes = Stakes::Failure, .by = kCodex, .origin = Source::Agent});
    s.show();
    s.ui.click(named(s.bubble(ack.id), u"close"_s));
    QVERIFY(s.comm.items().isEmpty());
    // Closing removes with the same 0.25 s ease-out as pressing an action does.
    QCOMPARE(s.comm.change(), Curve::easeOut(0.25));
    s.show(0.5);
    QVERIFY(s.bubbles().isEmpty());
}

void SurfacesTest::aLowBubbleGoesByItself()
{
    Screen s;
    QVERIFY(s.loaded);
    const Ack low = s.comm.say({.text = u"Saved."_s, .stakes = Stakes::Low, .by = Actor::hq()});
    const Ack decision = s.decision();
    s.show();
    // At 3.39 s the low bubble is still shown.
    s.time.advance(3.39);
    s.show(0.5);
    QCOMPARE(s.bubbleIds(), (QList<int>{low.id, decision.id}));
    // One hundredth more, 3.40 s in all, and the low bubble goes; the decision has no timer of its
    // own.
    s.time.advance(0.01);
    s.show(0.5);
    QCOMPARE(s.bubbleIds(), QList<int>{decision.id});
    // A minute later the decision is still there.
    s.time.advance(60);
    s.show(0.5);
    QCOMPARE(s.bubbleIds(), QList<int>{decision.id});
}

void SurfacesTest::onlyWhatIsDrawnTakesTheClick_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("page");

    // The rows with page true must let the click fall through to the page; the others must take
    // it.
    QTest::newRow("the corner of an empty store") << u"empty corner"_s << true;
    QTest::newRow("left of the column") << u"left"_s << true;
    QTest::newRow("in the column below the bubbles") << u"below"_s << true;
    QTest::newRow("between two bubbles") << u"between"_s << true;
    QTest::newRow("below the incident tab") << u"below tab"_s << true;
    QTest::newRow("on a bubble") << u"bubble"_s << false;
    QTest::newRow("on the incident panel") << u"panel"_s << false;
    QTest::newRow("on the incident tab") << u"tab"_s << false;
}

void SurfacesTest::onlyWhatIsDrawnTakesTheClick()
{
    QFETCH(QString, where);
    QFETCH(bool, page);

    Screen s;
    QVERIFY(s.loaded);
    QPointF at;
    if (where == u"empty corner"_s) {
        // Nothing has been said, so this point lies in the stack's area with nothing drawn on it.
        at = {1100, 60};
    } else {
        // A decision, a failure and an incident: the first two are bubbles, the third goes to the
        // panel, so only two bubbles are shown.
        s.decision();
        s.comm.say({.text = u"Export stopped."_s, .stakes = Stakes::Failure, .by = kCodex});
        s.incident(u"Webhooks returning 502."_s);
        s.show();
        const QList<QQuickItem*> shown = s.bubbles();
        QCOMPARE(shown.size(), 2);
        QQuickItem* first = named(shown[0], u"body"_s);
        QQuickItem* second = named(shown[1], u"body"_s);
        QQuickItem* tab = named(s.panel(), u"tab"_s);
        QQuickItem* panel = named(s.panel(), u"panel"_s);
        if (where == u"left"_s)
            at = {100, 300};
        else if (where == u"below"_s)
            at = second->mapToScene({170, second->height() + 40});
        else if (where == u"between"_s)
            at = (first->mapToScene({170, first->height()}) + second->mapToScene({170, 0})) / 2;
        else if (where == u"below tab"_s)
            at = tab->mapToScene({18, tab->height() + 100});
        else if (where == u"bubble"_s)
            at = first->mapToScene({320, first->height() / 2});
        else if (where == u"panel"_s)
            at = panel->mapToScene({170, 500});
        else if (where == u"tab"_s)
            at = tab->mapToScene({18, 20});
    }
    const int before = s.pageClicks();
    // A click on window coordinates, so the hit-testing of every layer decides who takes it.
    QTest::mouseClick(s.ui.window(), Qt::LeftButton, {}, at.toPoint());
    // Lets the click be delivered before the page's counter is read.
    QCoreApplication::processEvents();
    QCOMPARE(s.pageClicks() - before, page ? 1 : 0);
}

void SurfacesTest::aTiltedBubbleIsHitWhereItIsDrawn()
{
    Screen s;
    QVERIFY(s.loaded);
    // The least of the tilt's range: 2.5 degrees anticlockwise.
    s.random.script({0.9, 0.0});
    int undone = 0;
    const Ack ack = s.comm.say({.text = u"Moved to Done."_s, .stakes = Stakes::Low, .by = Actor::hq(), .actions = {{u"Undo"_s, [&] { ++undone; }}}});
    // The second scripted value, 0.0, gives the tilt's least value, −2.5.
    QCOMPARE(ack.tilt, -2.5);
    s.show();

    QQuickItem* bubble = s.bubble(ack.id);
    QQuickItem* button = named(bubble, u"action Undo"_s);
    // Climbs to the bubble's direct child, the item that carries the rotation.
    QQuickItem* turned = button;
    while (turned && turned->parentItem() != bubble)
        turned = turned->parentItem();
    QCOMPARE(turned->rotation(), -2.5);

    // Where the button would be upright, and where the tilt about the
    // bubble's centre draws it, worked out here rather than asked of Qt.
    const QPointF centre(bubble->width() / 2, bubble->height() / 2);
    QTransform tilt;
    tilt.translate(centre.x(), centre.y()).rotate(-2.5).translate(-centre.x(), -centre.y());
    // A point 1 px below the middle of the button's top edge, in the turned item's coordinates;
    // read as the bubble's own coordinates, it is where the button would sit if it were not
    // turned.
    const QPointF nearTop = button->mapToItem(turned, {button->width() / 2, 1});
    const QPointF upright = bubble->mapToScene(nearTop);
    const QPointF drawn = bubble->mapToScene(tilt.map(nearTop));
    // The two points must lie over 2 px apart, or the two clicks below could not tell a rotated
    // hit area from an upright one.
    QVERIFY2(QLineF(upright, drawn).length() > 2, "the tilt moves the button");

    // Clicking where the button would be upright misses it.
    QTest::mouseClick(s.ui.window(), Qt::LeftButton, {}, upright.toPoint());
    QCoreApplication::processEvents();
    QCOMPARE(undone, 0);
    QTest::mouseClick(s.ui.window(), Qt::LeftButton, {}, drawn.toPoint());
    QCoreApplication::processEvents();
    // The press is given two passes of the event loop before the count is read.
    QCoreApplication::processEvents();
    QCOMPARE(undone, 1);
}

void SurfacesTest::aNewIncidentKeepsThePanelAndItsFold()
{
    Screen s;
    QVERIFY(s.loaded);
    QQuickItem* stack = s.ui.item(u"stack"_s);
    s.decision();
    s.incident(u"Webhooks returning 502."_s);
    s.show();
    QQuickItem* panel = s.panel();
    QVERIFY(panel);
    // Open, the panel and its tab take 376 of the trailing edge and the column moves to 380.
    QCOMPARE(panel->mapToScene({0, 0}).x(), 1280.0 - 376);
    QCOMPARE(s.bubbles().first()->mapToScene({352, 0}).x(), 1280.0 - 380);

    s.ui.click(named(panel, u"tab"_s));
    s.show();
    QVERIFY(stack->property("collapsed").toBool());
    // Folded, the point 36 along the tab lands on the window's right edge.
    QCOMPARE(named(panel, u"tab"_s)->mapToScene({36, 0}).x(), 1280.0);
    // With the panel folded away, the column returns to 18 from the edge.
    QCOMPARE(s.bubbles().first()->mapToScene({352, 0}).x(), 1280.0 - 18);

    // A new incident takes the old one's place in the same, still folded, panel.
    s.incident(u"Queue backed up."_s);
    s.show(0.1);
    // The very same panel object is reused, not a new one.
    QCOMPARE(s.panel(), panel);
    QVERIFY(stack->property("collapsed").toBool());
    QVERIFY(findItem(panel, [](QQuickItem* item) { return item->property("text") == u"Queue backed up."_s; }));

    // And the fold outlives the incident.
    s.comm.clear();
    s.show();
    QVERIFY(!s.ui.item(u"incident"_s)->isVisible());
    s.incident(u"Disk full."_s);
    s.show();
    QVERIFY(stack->property("collapsed").toBool());
    QCOMPARE(named(panel, u"tab"_s)->mapToScene({36, 0}).x(), 1280.0);
}

void SurfacesTest::anIncidentStraightensTheBubblesShown()
{
    Screen s;
    QVERIFY(s.loaded);
    // An aside (0 is below its 0.6), and the tilt's least, -2.5.
    s.random.script({0.0});
    const Ack ack = s.comm.say({.text = u"Moved to Done."_s, .stakes = Stakes::Low, .by = Actor::hq(), .actions = {{u"Undo"_s, [] {}}}});
    // The scripted 0.0 gives both an aside and, with no second value left, the tilt's least, −2.5.
    QVERIFY(ack.aside);
    s.show();
    QQuickItem* bubble = s.bubble(ack.id);
    QVERIFY(bubble);
    QQuickItem* aside = named(bubble, u"aside"_s);
    QVERIFY(aside);
    // The aside's parent is the item that carries the tilt.
    QQuickItem* turned = aside->parentItem();
    QCOMPARE(turned->rotation(), -2.5);

    // The same bubble, upright and without its aside, once the panel is in.
    s.incident(u"Webhooks returning 502."_s);
    s.show();
    // The bubble is straightened in place, not rebuilt.
    QCOMPARE(s.bubble(ack.id), bubble);
    QCOMPARE(turned->rotation(), 0.0);
    QVERIFY(!named(bubble, u"aside"_s));
}

void SurfacesTest::incidentActionsRunAndNothingElse()
{
    Screen s;
    QVERIFY(s.loaded);
    int acknowledged = 0;
    s.incident(u"Webhooks returning 502."_s,
               {{u"Acknowledge"_s, [&] { ++acknowledged; }}, {u"Resolve"_s, [&] { s.comm.clear(); }}});
    s.show();
    // A snapshot of the store, to show that Acknowledge leaves it unchanged.
    const QList<Ack> before = s.comm.items();

    s.ui.click(named(s.panel(), u"incident Acknowledge"_s));
    QCOMPARE(acknowledged, 1);
    // Acknowledge ran its closure and removed nothing from the store.
    QCOMPARE(ids(s.comm.items()), ids(before));

    s.ui.click(named(s.panel(), u"incident Resolve"_s));
    QVERIFY(s.comm.items().isEmpty());
    s.show();
    // Resolve cleared the store, so after layout the panel's loader is hidden.
    QVERIFY(!s.ui.item(u"incident"_s)->isVisible());
}

namespace {

// A button deep in a clipping scroll view, with a reaction; the layer over all.
const QByteArray kReacting = R"(
import QtQuick
import OrmselUI
Item {
    width: 1280; height: 840
    Flickable {
        objectName: "scroller"
        x: 100; y: 300; width: 300; height: 100
        clip: true
        contentHeight: 400
        Loader {
            objectName: "holder"
            y: 20
            sourceComponent: OButton {
                objectName: "button"
                property int clicks: 0
                text: "Copy"
                onClicked: clicks++
                OReact { objectName: "react"; comm: store; line: "Copied." }
            }
        }
    }
    ReactLayer { objectName: "layer"; anchors.fill: parent }
}
)";

// Collects every item at any depth, the layer included, that has a "word" property; std::function
// lets the lambda call itself.
QList<QQuickItem*> words(QQuickItem* layer)
{
    QList<QQuickItem*> list;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->property("word").isValid())
            list << item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(layer);
    return list;
}

// The centre of a word's top edge (before its tilt and scale), in the window.
QPointF topOf(QQuickItem* word)
{
    // Works from the word's untransformed x and y in its parent, so its tilt and scale are left
    // out.
    return word->parentItem()->mapToScene({word->x() + word->width() / 2, word->y()});
}

} // namespace

void SurfacesTest::aTapLaunchesAWordUnlessAnIncidentShows()
{
    Screen s(kReacting);
    QVERIFY(s.loaded);
    QQuickItem* button = s.ui.item(u"button"_s);
    QObject* react = s.ui.object(u"react"_s);
    QQuickItem* layer = s.ui.item(u"layer"_s);

    s.ui.click(button);
    QCOMPARE(button->property("clicks").toInt(), 1);
    // seq counts the taps that set off a word.
    QCOMPARE(react->property("seq").toInt(), 1);
    // One frame for the word to be created in the layer.
    s.ui.frame();
    const QList<QQuickItem*> flying = words(layer);
    QCOMPARE(flying.size(), 1);
    QCOMPARE(flying.first()->property("word").toString(), u"Copied."_s);
    // It flies in the window's layer, not in the clipping scroll view, and
    // starts centred on the button's top edge, 10 higher (before its tilt).
    QQuickItem* word = flying.first();
    // The word's grandparent is the layer, outside the clipping Flickable.
    QVERIFY(word->parentItem()->parentItem() == layer);
    const QPointF top = button->mapToScene({button->width() / 2, 0});
    // Starts 10 above the middle of the button's top edge.
    QCOMPARE(topOf(word), top - QPointF(0, 10));
    const double tilt = word->rotation();
    // The tilt falls within −8 to 8 degrees.
    QVERIFY(tilt >= -8 && tilt <= 8);

    // Quick taps overlap; each word goes 1.1 s after its own tap.
    s.time.advance(0.5);
    s.ui.click(button);
    QCOMPARE(react->property("flying").toInt(), 2);
    s.time.advance(0.6);
    QCOMPARE(react->property("flying").toInt(), 1);
    s.time.advance(0.5);
    QCOMPARE(react->property("flying").toInt(), 0);
    s.ui.frame();
    // After a frame, the layer holds no words.
    QVERIFY(words(layer).isEmpty());

    // While an incident shows, the button still works and no word flies.
    s.incident(u"Webhooks returning 502."_s);
    s.ui.click(button);
    QCOMPARE(button->property("clicks").toInt(), 3);
    // seq stays at 2 while the incident shows: the tap reached the button but did not count as a
    // reaction.
    QCOMPARE(react->property("seq").toInt(), 2);
    QCOMPARE(react->property("flying").toInt(), 0);
}

void SurfacesTest::wordsTravelWithTheirControlAsThePageScrolls()
{
    Screen s(kReacting);
    QVERIFY(s.loaded);
    QQuickItem* layer = s.ui.item(u"layer"_s);
    QQuickItem* button = s.ui.item(u"button"_s);
    QQuickItem* scroller = s.ui.item(u"scroller"_s);
    s.ui.click(button);
    s.ui.frame();
    QQuickItem* word = words(layer).first();
    // Where the word stands: risen by its part of the flight above the
    // control's top edge, wherever the control is now.
    auto offset = [&] {
        const double t = word->property("t").toDouble();
        return topOf(word) + QPointF(0, 10 + 80 * t) - button->mapToScene({button->width() / 2, 0});
    };
    QCOMPARE(offset(), QPointF());
    const QPointF before = button->mapToScene({0, 0});
    // Scrolls down 60, back to 25, then to the top, letting the flight run 0.2 s before each
    // scroll and checking just after.
    for (const double contentY : {60.0, 25.0, 0.0}) {
        s.ui.advance(0.2);
        scroller->setProperty("contentY", contentY);
        s.ui.advance(0.016);
        // The button has moved up by exactly contentY, so the scroll really did move the control.
        QCOMPARE(button->mapToScene({0, 0}), before - QPointF(0, contentY));
        QCOMPARE(offset(), QPointF());
        // Still above the page: in the window's layer, so the scroll view clips nothing of it.
        QVERIFY(word->parentItem()->parentItem() == layer);
    }
}

void SurfacesTest::wordsGoWithTheirControl()
{
    Screen s(kReacting);
    QVERIFY(s.loaded);
    QQuickItem* layer = s.ui.item(u"layer"_s);
    s.ui.click(s.ui.item(u"button"_s));
    s.ui.frame();
    QCOMPARE(words(layer).size(), 1);

    // Deactivating the loader destroys the button together with its OReact.
    s.ui.item(u"holder"_s)->setProperty("active", false);
    QCoreApplication::processEvents();
    // Flushes the deferred deletions, so the destroyed objects are really gone before the layer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s.ui.frame();
    QVERIFY(words(layer).isEmpty());
    // Its timer is dropped with it.
    s.time.advance(1.1);
    // Once its control has gone, the word leaves no timer on the clock.
    QCOMPARE(s.time.pending(), std::size_t(0));
}

void SurfacesTest::theOutlineReachesOutOnTheTailsSideOnly_data()
{
    QTest::addColumn<Tail>("tail");
    QTest::addColumn<QMarginsF>("reach");
    QTest::addColumn<QPointF>("tip");

    // A body of 200 by 80 at (10, 20): minX 10, maxX 210, minY 20, maxY 100, midY 60.
    QTest::newRow("bottomLeading") << Tail::BottomLeading << QMarginsF(0, 0, 0, 12) << QPointF(28, 112);
    // y 20 − 12 = 8, on the same x as bottomLeading.
    QTest::newRow("topLeading") << Tail::TopLeading << QMarginsF(0, 12, 0, 0) << QPointF(28, 8);
    // x 10 − 12 = −2, at y 62, 2 below the middle.
    QTest::newRow("leading") << Tail::Leading << QMarginsF(12, 0, 0, 0) << QPointF(-2, 62);
    // x 210 + 12 = 222, mirroring the leading tail.
    QTest::newRow("trailing") << Tail::Trailing << QMarginsF(0, 0, 12, 0) << QPointF(222, 62);
}

void SurfacesTest::theOutlineReachesOutOnTheTailsSideOnly()
{
    QFETCH(Tail, tail);
    QFETCH(QMarginsF, reach);
    QFETCH(QPointF, tip);

    const QRectF body(10, 20, 200, 80);
    const QPainterPath path = bubblePath(body, tail);
    // The outline grows by 12 on the tail's side only, and not at all on the other three.
    QCOMPARE(path.boundingRect(), body.marginsAdded(reach));
    QVERIFY(tailTriangle(body, tail).contains(tip)); // one of its three corners
    // The tail is filled with the body: just inside its tip is inside the silhouette.
    const QPointF inward = tip + (body.center() - tip) / QLineF(tip, body.center()).length() * 2;
    QVERIFY(path.contains(inward));
    // Two closed pieces, body and tail; stroked, the ink runs along the body's
    // edge across the tail's base.
    QCOMPARE(path.toSubpathPolygons().size(), 2);
    const QPolygonF triangle = tailTriangle(body, tail);
    QPainterPathStroker ink;
    ink.setWidth(3);
    // A 3 px stroke must cover the midpoint between the triangle's first and third corners.
    QVERIFY2(ink.createStroke(path).contains((triangle.at(0) + triangle.at(2)) / 2), "the body is open at the tail's base");
}

void SurfacesTest::theInkRunsAcrossTheTailsBase_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QPointF>("from"); // the base's ends, in the body's coordinates
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("inward"); // one pixel towards the body's middle

    // A body of 200 by 80.
    QTest::newRow("bottomLeading") << u"BottomLeading"_s << QPointF(22, 80) << QPointF(38, 80) << QPointF(0, -1);
    QTest::newRow("topLeading") << u"TopLeading"_s << QPointF(22, 0) << QPointF(38, 0) << QPointF(0, 1);
    // On a side tail the base runs from y 31 to 49 on the left edge, x 0.
    QTest::newRow("leading") << u"Leading"_s << QPointF(0, 31) << QPointF(0, 49) << QPointF(1, 0);
    QTest::newRow("trailing") << u"Trailing"_s << QPointF(200, 31) << QPointF(200, 49) << QPointF(-1, 0);
}

void SurfacesTest::theInkRunsAcrossTheTailsBase()
{
    QFETCH(QString, tail);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QPointF, inward);

    QuickHarness ui;
    // The QML is put together around the tail's enum name from the data row.
    QVERIFY(ui.load("import QtQuick\nimport OrmselUI\nItem { width: 260; height: 140\n"
                    "BubbleShape { objectName: \"shape\"; x: 30; y: 30; width: 200; height: 80; tail: SpeechLook." +
                    tail.toUtf8() + " } }"));
    QQuickItem* shape = ui.item(u"shape"_s);
    // Across the middle of the base, on the edge and half the line's width
    // inside it: ink, where a body open to its tail shows its white fill.
    for (const double t : {0.25, 0.5, 0.75}) {
        const QPointF point = from + t * (to - from);
        for (const QPointF& at : {point + 0.5 * inward, point - 0.5 * inward}) {
            const QColor seen = ui.pixel(shape, at);
            QVERIFY2(near(seen, Tokens::ink(), 40),
                     qPrintable(u"%1 at (%2, %3)"_s.arg(seen.name()).arg(at.x()).arg(at.y())));
        }
    }
}

void SurfacesTest::aSpeechBubblePopsOutOfItsTail_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QPointF>("anchor"); // as a fraction of the view's frame
    QTest::addColumn<QMarginsF>("room");

    // The anchor is where the tail's point lies, as a fraction of the view's width and height.
    QTest::newRow("bottomLeading") << u"BottomLeading"_s << QPointF(0, 1) << QMarginsF(0, 0, 0, 12);
    QTest::newRow("topLeading") << u"TopLeading"_s << QPointF(0, 0) << QMarginsF(0, 12, 0, 0);
    QTest::newRow("leading") << u"Leading"_s << QPointF(0, 0.5) << QMarginsF(12, 0, 0, 0);
    QTest::newRow("trailing") << u"Trailing"_s << QPointF(1, 0.5) << QMarginsF(0, 0, 12, 0);
}

void SurfacesTest::aSpeechBubblePopsOutOfItsTail()
{
    QFETCH(QString, tail);
    QFETCH(QPointF, anchor);
    QFETCH(QMarginsF, room);

    QuickHarness ui;
    QVERIFY(ui.load("import OrmselUI\nOSpeech { actor: ({code: \"AZ\", vendor: Vendor.Claude, name: \"Claude\"}); "
                    "text: \"Want the long version?\"; tail: SpeechLook." + tail.toUtf8() + " }"));
    QQuickItem* speech = ui.root();
    QQuickItem* body = named(speech, u"body"_s);
    // The tail's room is kept on its side only.
    QCOMPARE(QRectF(body->position(), body->size()).marginsAdded(room), QRectF(0, 0, speech->width(), speech->height()));

    // The anchor in pixels, within the view.
    const QPointF point(anchor.x() * speech->width(), anchor.y() * speech->height());
    const QPointF centre(speech->width() / 2, speech->height() / 2);
    // Within half a pixel.
    auto close = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.5; };
    // At first it is 0.4 of its size, grown from the tail's point.
    QVERIFY(close(speech->mapToScene(point), point));
    // At scale 0.4 about the tail's point, the centre maps to point + 0.4·(centre − point); for
    // bottomLeading, (0, H) and (W/2, H/2) give (0.2W, 0.7H).
    QVERIFY(close(speech->mapToScene(centre), point + 0.4 * (centre - point)));
    // It starts fully transparent.
    QCOMPARE(speech->opacity(), 0.0);
    // After 1.5 s it has fully grown and stands in its own place.
    ui.advance(1.5);
    QVERIFY(close(speech->mapToScene(centre), centre));
    QCOMPARE(speech->opacity(), 1.0);
}

void SurfacesTest::aSpeechButtonSaysItsTitle()
{
    QuickHarness ui;
    QVERIFY(ui.load(R"(
import OrmselUI
OSpeech {
    property var said: []
    actor: ({code: "HQ", vendor: Vendor.Ormsel, name: "Ormsel"})
    text: "Which one?"
    tone: SpeechLook.Ink
    actions: ["One", "Two", "Three"]
    onAct: (title) => said = said.concat([title])
}
)"));
    // Lets the speech finish its entrance before its buttons are looked for.
    ui.advance(1.5);
    QQuickItem* two = findItem(ui.root(), [](QQuickItem* item) { return item->property("text") == u"Two"_s; });
    QVERIFY(two);
    // The second of three actions is drawn as secondary, and for ink, since the tone is Ink.
    QCOMPARE(two->property("kind").toInt(), int(ButtonKind::Secondary));
    QVERIFY(two->property("ink").toBool());
    ui.click(two);
    // The press reports its title through the act signal, and only once.
    QCOMPARE(ui.root()->property("said").toStringList(), QStringList{u"Two"_s});
}

QTEST_MAIN(SurfacesTest)
#include "tst_surfaces.moc"
