/*
 * Tests for the Comm store, which turns each sent event into some mix of an on-screen Ack (a
 * bubble or the one incident panel), a feed item, a log line and a need, depending on its source,
 * ask and outcome. Every record and trace draws its number from one shared sequence, and the tests
 * trace those numbers exactly. Each test builds a fresh Fixture, so clocks, timers and random
 * draws start from the same state, and timed removals happen only when ManualTime is advanced.
 * Pressing a bubble's action is deferred to the event loop, so tests call processEvents before
 * checking what ran.
 */
#include "OrmselCore/text.h"
#include "OrmselUI/store/comm.h"

#include "manualtime.h"

#include <QSignalSpy>
#include <QTest>

using namespace ormsel;
using namespace Qt::StringLiterals;

namespace {

// Every event built here has the same text and the same last field; only subject, source, ask and
// outcome vary between calls.
CommEvent eventOf(Subject subject, Source source, Ask ask, Outcome outcome)
{
    return {subject, u"happened"_s, source, ask, outcome, u"#317"_s};
}

// From the user with no ask and an Ok outcome, this comes out at low stakes: a bubble that leaves
// by itself, plus a feed message.
const CommEvent kRelease{Subject::Release, u"approved"_s, Source::You, Ask::None, Outcome::Ok, u"v1.14"_s};
// A system event with no ask and no failure reaches only the log, with nothing shown on screen.
const CommEvent kFyi = eventOf(Subject::Ci, Source::System, Ask::None, Outcome::Ok);
// A blocking failure becomes the incident panel and makes the store serious.
const CommEvent kIncident = eventOf(Subject::Deploy, Source::System, Ask::Blocking, Outcome::Failed);
// A failure without an ask is a bubble that stays after low bubbles have timed out.
const CommEvent kFailure = eventOf(Subject::Deploy, Source::System, Ask::None, Outcome::Failed);

// A store whose clock, timers and chance the test holds.
struct Fixture {
    // time and random are declared before comm, so both exist when their services are handed to
    // comm's constructor and are destroyed only after comm.
    testing::ManualTime time;
    testing::ScriptedRandom random{{0.1, 0.5}};
    Comm comm{time.services(&random)};
};

// Keeps the store's order, so comparing the lists checks order as well as membership.
QList<int> ids(const QList<Ack>& acks)
{
    QList<int> list;
    for (const Ack& a : acks)
        list << a.id;
    return list;
}

} // namespace

class Store : public QObject {
    Q_OBJECT
private slots:
    void oneSequenceNumbersEveryRecord();
    void viaIsDerivedFromTheSource_data();
    void viaIsDerivedFromTheSource();
    void anIncidentReplacesTheLastAndCalmsTheBubbles();
    void lowBubblesLeaveAfterTheirTime();
    void textAboveLowStakesIsBudgeted();
    void theLogKeepsFortyLines();
    void clearEmptiesTheScreenAtOnce();
    void actionsWithoutAPlaceOnScreenAreDropped();
    void pressingRunsTheActionThenRemovesTheBubble();
    void aBubbleActsOnceHoweverOftenItIsPressed_data();
    void aBubbleActsOnceHoweverOftenItIsPressed();
    void actionsMayChangeTheStoreTheyArePressedIn();
    void needsSettle();
    void theBubbleModelMovesRowByRow();
    void anyTextIsTaken();
    void itemsWrittenByHandKeepTheInvariants();
    void idsNeverOverflow_data();
    void idsNeverOverflow();
};

void Store::oneSequenceNumbersEveryRecord()
{
    Fixture f;
    const Plan release = f.comm.send(kRelease);
    QCOMPARE(release.stakes, Stakes::Low);
    QCOMPARE(f.comm.items().size(), 1);
    const Ack& ack = f.comm.items().first();
    QCOMPARE(ack.id, 2);
    QCOMPARE(ack.trace, u"tr_0001"_s);
    QCOMPARE(ack.stakes, Stakes::Low);
    QCOMPARE(ack.origin, Source::You);
    QCOMPARE(f.comm.feed().size(), 1);
    QCOMPARE(f.comm.feed().first().id, 3);
    QCOMPARE(f.comm.log().size(), 1);
    QCOMPARE(f.comm.log().first().id, 4);
    QCOMPARE(f.comm.log().first().channels, u"pop \u00B7 corner \u00B7 feed \u00B7 log"_s);
    QCOMPARE(f.comm.log().first().effect, u"a bubble, a feed message"_s);
    QCOMPARE(f.comm.change(), Curve::spring(0.4, 0.65));

    f.comm.send(kFyi);
    QCOMPARE(f.comm.items().size(), 1);
    const LogLine& fyi = f.comm.log().first();
    // The log is newest-first. This event takes only a trace (5) and a log line (6), because it
    // puts nothing on screen.
    QCOMPARE(fyi.id, 6);
    QCOMPARE(fyi.trace, u"tr_0005"_s);
    QCOMPARE(fyi.channels, u"log"_s);
    QCOMPARE(fyi.effect, u"nothing on screen"_s);

    // An agent's decision: trace n, Ack n + 1, FeedItem n + 2, Need n + 3, no log line.
    const Actor claude{u"AZ"_s, Vendor::Claude, u"Claude"_s};
    CommEvent ask = eventOf(Subject::Pr, Source::Agent, Ask::Required, Outcome::Ok);
    ask.by = claude;
    f.comm.send(ask);
    QCOMPARE(f.comm.items().last().trace, u"tr_0007"_s);
    QCOMPARE(f.comm.items().last().id, 8);
    QCOMPARE(f.comm.feed().last().id, 9);
    QCOMPARE(f.comm.needs().last().id, 10);
    // The decision adds no log line, so only the two earlier lines are there.
    QCOMPARE(f.comm.log().size(), 2);
    QCOMPARE(f.comm.last()->plan.stakes, Stakes::Decision);
}

void Store::viaIsDerivedFromTheSource_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<bool>("speaker");
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<QVariant>("via");
    QTest::newRow("an agent by name and code") << Source::Agent << true << QVariant() << QVariant(u"Claude AZ"_s);
    QTest::newRow("an agent without a speaker is the house") << Source::Agent << false << QVariant()
                                                             << QVariant(u"Ormsel HQ"_s);
    QTest::newRow("the system") << Source::System << false << QVariant() << QVariant(u"ormsel"_s);
    QTest::newRow("the user") << Source::You << false << QVariant() << QVariant(u"talo"_s);
    QTest::newRow("a signal has none") << Source::Signal << false << QVariant() << QVariant();
    QTest::newRow("a given route stays") << Source::Signal << false << QVariant(u"GitHub"_s)
                                         << QVariant(u"GitHub"_s);
}

void Store::viaIsDerivedFromTheSource()
{
    QFETCH(Source, source);
    QFETCH(QVariant, given);
    QFETCH(QVariant, via);
    Fixture f;
    // An agent's Workspace event is otherwise dropped from the screen, so Ask::Optional is used
    // here to make sure there is an item to compare against.
    CommEvent e = eventOf(Subject::Workspace, source, Ask::Optional, Outcome::Ok);
    QFETCH(bool, speaker);
    if (speaker)
        e.by = Actor{u"AZ"_s, Vendor::Claude, u"Claude"_s};
    if (given.isValid())
        e.via = given.toString();
    f.comm.send(e);
    const LogLine& line = f.comm.log().first();
    QCOMPARE(line.via.has_value(), via.isValid());
    if (via.isValid())
        QCOMPARE(*line.via, via.toString());
    // The bubble carries the same via as its log line, including having none.
    QCOMPARE(f.comm.items().first().via, line.via);
}

void Store::anIncidentReplacesTheLastAndCalmsTheBubbles()
{
    Fixture f;
    // Tilt draw 1.0 gives the largest tilt, 1.5. The aside draws make sure the bubble starts with
    // an aside, so calming it has a visible effect.
    f.random.script({0.0, 0.1, 0.0, 1.0}); // the line, an aside, which aside, the largest tilt
    f.comm.send(kRelease);
    QVERIFY(f.comm.items().first().aside.has_value());
    QCOMPARE(f.comm.items().first().tilt, 1.5);
    f.comm.send(kFailure);

    f.comm.send(kIncident);
    QVERIFY(f.comm.serious());
    const Ack first = *f.comm.incident();
    // The incident promises its next update 900 seconds after it was sent, written in short time
    // form.
    QCOMPARE(first.nextUpdate, text::shortTime(f.time.now().addSecs(900)));
    QCOMPARE(f.comm.log().first().channels, u"bar \u00B7 log"_s);
    QCOMPARE(f.comm.log().first().effect, u"the incident panel"_s);
    for (const Ack& bubble : f.comm.bubbles()) {
        QVERIFY(!bubble.aside);
        QCOMPARE(bubble.tilt, 0.0);
    }
    QCOMPARE(f.comm.change(), Curve::spring(0.4, 0.65));

    // A second incident replaces the first: there is still exactly one incident, it has a new id,
    // and the two bubbles stay.
    f.comm.send(kIncident);
    QCOMPARE(std::count_if(f.comm.items().begin(), f.comm.items().end(),
                           [](const Ack& a) { return a.stakes == Stakes::Incident; }),
             1);
    QVERIFY(f.comm.incident()->id != first.id);
    QCOMPARE(f.comm.bubbles().size(), 2);

    // While serious, a low bubble is upright and quiet, and still leaves.
    f.random.script({0.0, 0.0});
    f.comm.send(kRelease);
    const Ack quiet = f.comm.bubbles().last();
    QVERIFY(!quiet.aside);
    QCOMPARE(quiet.tilt, 0.0);
    f.time.advance(kLowLifetime);
    QVERIFY(!ids(f.comm.items()).contains(quiet.id));
}

void Store::lowBubblesLeaveAfterTheirTime()
{
    Fixture f;
    f.comm.send(kRelease);
    const int low = f.comm.items().first().id;
    // The low bubble was sent at 0 s; after these advances it is still there at 3.39 s and gone by
    // 3.41 s. The failure sent at 1 s outlives it.
    f.time.advance(1.0);
    f.comm.send(kFailure);
    const int failure = f.comm.items().last().id;
    f.comm.send(kRelease);
    const int dismissedEarly = f.comm.items().last().id;
    f.comm.dismiss(dismissedEarly);
    // Both a dismissal and a timed removal animate with the same ease-out curve.
    QCOMPARE(f.comm.change(), Curve::easeOut(0.25));

    f.time.advance(2.39);
    QVERIFY(ids(f.comm.items()).contains(low));
    f.time.advance(0.02);
    QCOMPARE(ids(f.comm.items()), QList<int>{failure});
    QCOMPARE(f.comm.change(), Curve::easeOut(0.25));

    // The timer of the bubble dismissed early finds nothing and changes nothing.
    QSignalSpy changed(&f.comm, &Comm::itemsChanged);
    f.time.advance(10);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(ids(f.comm.items()), QList<int>{failure});
}

void Store::textAboveLowStakesIsBudgeted()
{
    Fixture f;
    // 80 copies of "word " with the last space trimmed, 399 characters, well over the budget.
    const QString long400 = (u"word "_s.repeated(80)).trimmed();
    CommEvent failed = kFailure;
    failed.text = long400;
    failed.more = u"Logs attached."_s;
    f.comm.send(failed);
    const Ack& ack = f.comm.items().first();
    QVERIFY(text::graphemeLength(ack.text) <= TWEET);
    QVERIFY(ack.more->startsWith(u"Logs attached.\n\nword"_s));
    // mid(16) skips "Logs attached." (14 characters) plus the blank line (2). The cut text, one
    // space and the moved remainder rebuild the original, so the cut falls on a space and that
    // space is dropped.
    QCOMPARE(ack.text + u' ' + ack.more->mid(16), long400);
    QCOMPARE(f.comm.feed().first().more, ack.more);
    QCOMPARE(f.comm.log().first().text, ack.text);

    CommEvent low = kRelease;
    low.text = long400;
    f.comm.send(low);
    // Low stakes are not budgeted: the whole text stays and nothing overflows into more.
    QCOMPARE(f.comm.items().last().text, long400);
    QVERIFY(!f.comm.items().last().more);

    // Empty pieces of "more" leave no blank lines behind, and nothing at all gives none.
    CommEvent empty = kFailure;
    empty.text = u"Short."_s;
    empty.more = QString();
    f.comm.send(empty);
    QVERIFY(!f.comm.items().last().more);
}

void Store::theLogKeepsFortyLines()
{
    Fixture f;
    // Each send takes two numbers (trace, then log line), so send i has trace 2i+1. The 41st send
    // (i = 40) gets trace 81, and the first send's line, tr_0001, is the one pushed out.
    for (int i = 0; i < 41; ++i)
        f.comm.send(kFyi);
    QCOMPARE(f.comm.log().size(), kLogLines);
    QCOMPARE(f.comm.log().first().trace, u"tr_"_s + text::base36(81, 4));
    QCOMPARE(f.comm.log().last().trace, u"tr_0003"_s);
}

void Store::clearEmptiesTheScreenAtOnce()
{
    Fixture f;
    f.comm.send(kRelease);
    f.comm.send(eventOf(Subject::Pr, Source::You, Ask::Required, Outcome::Ok));
    f.comm.send(kIncident);
    const auto needs = f.comm.needs().size();
    const auto log = f.comm.log().size();
    // Clearing touches only what is on screen: needs and log keep their sizes, and the change is
    // instant rather than animated.
    f.comm.clear();
    QVERIFY(f.comm.items().isEmpty());
    QVERIFY(!f.comm.serious());
    QCOMPARE(f.comm.change(), Curve::instant());
    QCOMPARE(f.comm.needs().size(), needs);
    QCOMPARE(f.comm.log().size(), log);
    f.time.advance(5); // the release's timer finds nothing to remove
    QVERIFY(f.comm.items().isEmpty());
}

void Store::actionsWithoutAPlaceOnScreenAreDropped()
{
    Fixture f;
    bool ran = false;
    // An agent's Workspace event without an ask gets a feed entry but no bubble, so its action has
    // nowhere to be pressed and never runs.
    f.comm.send(eventOf(Subject::Workspace, Source::Agent, Ask::None, Outcome::Ok), {{u"Open"_s, [&] { ran = true; }}});
    QVERIFY(f.comm.items().isEmpty());
    QCOMPARE(f.comm.feed().size(), 1);
    QVERIFY(!ran);
}

void Store::pressingRunsTheActionThenRemovesTheBubble()
{
    Fixture f;
    QStringList order;
    f.comm.send(eventOf(Subject::Pr, Source::You, Ask::Required, Outcome::Ok),
                {{u"Makes Sense"_s, [&] { order << u"ran"_s; }}, {u"Push Back"_s, [&] { order << u"other"_s; }}});
    const int id = f.comm.items().first().id;
    connect(&f.comm, &Comm::itemsChanged, this, [&] { order << u"removed"_s; });
    // The press is only queued here. After the event loop turns, the action runs first and the
    // removal signal follows.
    f.comm.press(id, 0);
    QVERIFY(order.isEmpty()); // nothing happens while the press is still being handled
    QCoreApplication::processEvents();
    QCOMPARE(order, (QStringList{u"ran"_s, u"removed"_s}));
    QVERIFY(f.comm.items().isEmpty());

    // An unknown bubble or action is ignored.
    f.comm.press(999, 0);
    // Action index 5 is out of range for this bubble's two actions, and 999 matches no bubble.
    // Neither adds to order.
    f.comm.press(id, 5);
    QCoreApplication::processEvents();
    QCOMPARE(order.size(), 2);
}

void Store::aBubbleActsOnceHoweverOftenItIsPressed_data()
{
    QTest::addColumn<QList<int>>("presses"); // the buttons pressed, before the first press runs
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("one press") << QList<int>{0} << QStringList{u"first"_s};
    QTest::newRow("the same button twice") << QList<int>{0, 0} << QStringList{u"first"_s};
    QTest::newRow("three quick presses") << QList<int>{1, 1, 1} << QStringList{u"second"_s};
    QTest::newRow("both buttons: the first pressed wins") << QList<int>{1, 0} << QStringList{u"second"_s};
}

void Store::aBubbleActsOnceHoweverOftenItIsPressed()
{
    QFETCH(QList<int>, presses);
    QFETCH(QStringList, ran);
    Fixture f;
    QStringList order;
    f.comm.send(eventOf(Subject::Pr, Source::You, Ask::Required, Outcome::Ok),
                {{u"Makes Sense"_s, [&] { order << u"first"_s; }}, {u"Push Back"_s, [&] { order << u"second"_s; }}});
    const int id = f.comm.items().first().id;
    // All presses land before any has run. Only the first press's button acts, and later presses
    // of either button change nothing.
    for (int button : presses)
        f.comm.press(id, button);
    QCoreApplication::processEvents();
    QCOMPARE(order, ran);
    QVERIFY(f.comm.items().isEmpty());

    // A bubble that comes back with the same id may be pressed again.
    f.comm.send(eventOf(Subject::Pr, Source::You, Ask::Required, Outcome::Ok),
                {{u"Again"_s, [&] { order << u"again"_s; }}});
    Ack back = f.comm.items().first();
    back.id = id;
    // A bubble put back by hand under the old id accepts a press again; the earlier presses do not
    // block it.
    f.comm.setItems({back});
    f.comm.press(id, 0);
    QCoreApplication::processEvents();
    QCOMPARE(order, ran + QStringList{u"again"_s});
}

void Store::actionsMayChangeTheStoreTheyArePressedIn()
{
    Fixture f;
    f.comm.send(kIncident, {{u"Resolve"_s, [&] { f.comm.clear(); f.comm.send(kRelease); }}});
    f.comm.send(kFailure, {{u"Escalate"_s, [&] { f.comm.send(kIncident); }}});
    const int incident = f.comm.incident()->id;
    const int failure = f.comm.bubbles().first().id;

    // The Escalate action itself sends into the store it was pressed in.
    f.comm.press(failure, 0); // sends a new incident, then the failure goes
    QCoreApplication::processEvents();
    QVERIFY(f.comm.incident()->id != incident);
    QVERIFY(f.comm.bubbles().isEmpty());

    f.comm.send(kIncident, {{u"Resolve"_s, [&] { f.comm.clear(); f.comm.send(kRelease); }}});
    f.comm.run(f.comm.incident()->id, 0); // clears everything and says so
    QCoreApplication::processEvents();
    QVERIFY(!f.comm.serious());
    // The clear inside the action also removed the incident, and the release sent after it is the
    // only item left.
    QCOMPARE(f.comm.items().size(), 1);
    QCOMPARE(f.comm.items().first().stakes, Stakes::Low);
}

void Store::needsSettle()
{
    Fixture f;
    const Need need = f.comm.need(u"Pick a pricing model"_s);
    // A fresh store has used no numbers yet, so the first need gets 1.
    QCOMPARE(need.id, 1);
    QVERIFY(!need.done);
    f.comm.settle(need.id);
    QVERIFY(f.comm.needs().first().done);
    // Settling an unknown id neither fails nor adds a need.
    f.comm.settle(42);
    QCOMPARE(f.comm.needs().size(), 1);
}

void Store::theBubbleModelMovesRowByRow()
{
    Fixture f;
    AckModel* model = f.comm.bubbleModel();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    f.comm.send(kRelease);
    f.comm.send(kFailure);
    f.comm.send(kIncident); // the panel is no bubble
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(inserted.count(), 2);
    f.comm.dismiss(f.comm.bubbles().first().id);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model->data(model->index(0), AckModel::IdRole).toInt(), f.comm.bubbles().first().id);
    f.comm.clear();
    QCOMPARE(model->rowCount(), 0);
    // clear removes rows as a removal, never as a model reset, so views keep their row-by-row
    // animations.
    QCOMPARE(reset.count(), 0);
}

void Store::anyTextIsTaken()
{
    Fixture f;
    // The texts are: empty, broken surrogate pairs, right-to-left text, and 350,000 repeats of "x.
    // " (1,050,000 characters). Each must come out within the grapheme budget.
    for (const QString& text : {QString(), u"\xD800\xDC00\xDC00 broken \xD800"_s, u"שלום. עולם"_s,
                                u"x. "_s.repeated(350000)}) {
        CommEvent e = kFailure;
        e.text = text;
        f.comm.send(e);
        QVERIFY(text::graphemeLength(f.comm.items().last().text) <= TWEET);
    }
    QList<int> all = ids(f.comm.items());
    for (const FeedItem& item : f.comm.feed())
        all << item.id;
    for (const LogLine& line : f.comm.log())
        all << line.id;
    // Items, feed and log never share an id across the whole run.
    QCOMPARE(QSet<int>(all.begin(), all.end()).size(), all.size());
    QCOMPARE(f.comm.items().first().text, QString());
}

void Store::itemsWrittenByHandKeepTheInvariants()
{
    Fixture f;
    f.comm.send(kIncident);
    const Ack incident = *f.comm.incident();
    Ack second = incident;
    second.id = 50;
    Ack copy = incident;
    copy.stakes = Stakes::Low; // same id as the incident
    Ack far = copy;
    far.id = 60;
    // The second incident (50) is dropped because only one incident may stand. The low copy is
    // dropped because it repeats the incident's id, and the first record with that id is kept.
    // This leaves the incident and 60.
    f.comm.setItems({incident, second, copy, far});
    QCOMPARE(ids(f.comm.items()), (QList<int>{incident.id, 60}));

    // Numbers go on past any id handed in, so no later record repeats one.
    f.comm.send(kFyi);
    QVERIFY(f.comm.log().first().id > 60);
    LogLine old = f.comm.log().first();
    old.id = 900;
    f.comm.setLog({old});
    f.comm.send(kFyi);
    // A log line handed in with 900 pushes later numbers past it as well, not only ids set through
    // setItems.
    QVERIFY(f.comm.log().first().id > 900);
}

void Store::idsNeverOverflow_data()
{
    QTest::addColumn<bool>("inTheLog"); // where the largest id is written by hand
    QTest::newRow("an item") << false;
    QTest::newRow("a log line") << true;
}

void Store::idsNeverOverflow()
{
    QFETCH(bool, inTheLog);
    constexpr int largest = std::numeric_limits<int>::max();
    Fixture f;
    f.comm.send(kFailure); // trace 1, Ack 2, feed 3, log 4
    const Ack failure = f.comm.items().first();
    if (inTheLog) {
        LogLine last = f.comm.log().first();
        last.id = largest;
        f.comm.setLog({f.comm.log().first(), last});
    } else {
        Ack last = failure;
        last.id = largest;
        // The int maximum is placed in the items or the log, so continuing past the largest id
        // would overflow.
        f.comm.setItems({failure, last});
    }

    // Numbers start again from the lowest that no record holds: 1 was only a
    // trace's; 2, 3 and 4 are the failure's records.
    f.comm.send(kFailure);
    QCOMPARE(f.comm.items().last().trace, std::optional<QString>(u"tr_0001"_s));
    QCOMPARE(f.comm.items().last().id, 5);
    QCOMPARE(f.comm.feed().last().id, 6);
    QCOMPARE(f.comm.log().first().id, 7);

    QList<int> every;
    for (const Ack& a : f.comm.items())
        every << a.id;
    for (const FeedItem& item : f.comm.feed())
        every << item.id;
    for (const LogLine& line : f.comm.log())
        every << line.id;
    // After the restart, no id repeats and all stay positive.
    QCOMPARE(QSet<int>(every.begin(), every.end()).size(), every.size());
    QVERIFY(std::all_of(every.begin(), every.end(), [](int id) { return id > 0; }));
}

QTEST_GUILESS_MAIN(Store)
#include "tst_store_comm.moc"
