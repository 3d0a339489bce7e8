/*
 * Checks the provenance chapter in three layers: a draft measured against a 280-character budget
 * counted in user-perceived characters, a replayed twelve-event day that the store turns into log
 * lines, needs and corner items, and the page that draws the editor, the stream and the fact
 * chips. Fixture drives a Chapter directly on a store whose clock moves only when a test advances
 * it, while OnePage loads the chapter as the book shows it and reads items by name, property and
 * pixel. A replay schedules its events as tasks on that clock, so tests advance time in exact
 * steps and check the log between them. The tests expect that leaving a visit mid-replay does not
 * stop its scheduled events, and that lines from two replays interleave in time order.
 */
#include "Guidemark/chapters/provenance/provenance.h"

#include "OrmselCore/text.h"
#include "OrmselUI/text/fonts.h"
#include "OrmselUI/design/tokens.h"
#include "chapterfixture.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ormsel;
using namespace ormsel::provenance;
using ormsel::testing::findItem;
using namespace Qt::StringLiterals;

namespace {

// A store on a clock that only moves when the test says so, and one visit.
struct Fixture : testing::OnAStore {
    // Initialised after the OnAStore base is built, so the first visit already has the store and
    // clock.
    std::unique_ptr<Chapter> chapter = visit();

    // Each call builds a new chapter on the same store; assigning it to chapter destroys the
    // previous visit.
    std::unique_ptr<Chapter> visit() { return OnAStore::visit<Chapter>(); }
    // Collects in log order, which the replay tests show is newest first.
    QStringList traces() const
    {
        QStringList list;
        for (const LogLine& line : comm.log())
            list << line.trace;
        return list;
    }
    QStringList texts() const
    {
        QStringList list;
        for (const LogLine& line : comm.log())
            list << line.text;
        return list;
    }
};

// Concatenates piece the given number of times; zero or fewer gives an empty string.
QString repeated(QStringView piece, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// Joins the plan's channels in plan order with a middle dot, the form LogLine.channels also uses,
// so a plan compares to a row as a string.
QString channelsOf(const Plan& plan)
{
    QStringList names;
    for (Channel channel : plan.channels)
        names << rawValue(channel);
    return names.join(u" \u00B7 "_s);
}

// The chapter as the book shows it, tall enough that every section is on
// screen, on a store whose time the test moves.
struct OnePage : testing::PageOnABook {
    // settle false skips the entrance time, so a test can check what stands on the page the moment
    // it opens.
    bool open(bool settle = true)
    {
        if (!PageOnABook::open(u"provenance", "Provenance { width: 1100; height: 4200 }"))
            return false;
        if (settle)
            ui.advance(1); // the entrances
        return true;
    }
    QString text(const QString& name) const { return find(name)->property("text").toString(); }
};

// The child of `parent` (at any depth) made from the QML type `type`.
QQuickItem* childOfType(QQuickItem* parent, const char* type)
{
    for (QQuickItem* child : parent->childItems()) {
        // A QML-defined type's class name starts with the type name and carries a suffix, so a
        // prefix match is needed.
        if (QByteArray(child->metaObject()->className()).startsWith(type))
            return child;
        if (QQuickItem* found = childOfType(child, type))
            return found;
    }
    return nullptr;
}

} // namespace

class ProvenanceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theStartDraftIsOneSentenceOver();
    void draftsAgainstTheBudget_data();
    void draftsAgainstTheBudget();
    void theDraftLivesAsLongAsTheVisit();
    void theDayAndWhatTheStoreMakesOfIt_data();
    void theDayAndWhatTheStoreMakesOfIt();
    void aReplayWritesElevenLinesAtTheirTimes();
    void aReplayClearsOnlyTheLog();
    void leavingMidReplayAndPlayingAgainInterleaves();
    void landingSaysWhereAndWhat();
    void everyFactChipIsHandedClaude_data();
    void everyFactChipIsHandedClaude();
    void theMeterAndPreviewFollowEveryEditAtOnce();
    void theStreamKeepsItsRowsAsLinesArrive();
    void theTimeColumnHoldsTheWidestTime_data();
    void theTimeColumnHoldsTheWidestTime();
    void theChipStandsClearOfTheTime();
    void leavingThePageMidReplayComesBackEnabled();
};

void ProvenanceTest::initTestCase()
{
    // The stream's times are measured in the mono face the book carries.
    Fonts::registerFonts();
}

void ProvenanceTest::theStartDraftIsOneSentenceOver()
{
    const Chapter chapter;
    // The 254 kept characters, the one blank where the cut falls and the 34-character question
    // make up the 289.
    QCOMPARE(chapter.draft(), kStartDraft.toString());
    QCOMPARE(chapter.count(), 289);
    QCOMPARE(chapter.counter(), u"289 / 280"_s);
    QVERIFY(chapter.over());
    QCOMPARE(chapter.overText(), u"9 over"_s);
    // Fill is capped at 1.0 once the count passes the budget.
    QCOMPARE(chapter.fill(), 1.0);
    QVERIFY(chapter.kept().endsWith(u"reads it every Monday."_s));
    QCOMPARE(text::graphemeLength(chapter.kept()), 254);
    QVERIFY(chapter.hasRest());
    QCOMPARE(chapter.measured().cut.rest, std::optional(u"Keep yours, take theirs, or merge?"_s));
    QCOMPARE(chapter.restLabel(), u"\U0001F4CE The rest \u00B7 34 chars"_s);
    QVERIFY(!chapter.playing());
    QCOMPARE(chapter.playLabelText(), u"Play A Day"_s);
}

void ProvenanceTest::draftsAgainstTheBudget_data()
{
    QTest::addColumn<QString>("draft");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("fill");
    QTest::addColumn<QString>("overText");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("restLabel");

    const QString words = repeated(u"word ", 56); // 280 characters, the last a blank
    // Empty draft: zero count and fill, nothing over, nothing kept, no rest.
    QTest::newRow("empty: only the track, no preview text") << QString() << 0 << 0.0 << QString() << 0 << QString();
    QTest::newRow("half the budget") << repeated(u"ab", 70) << 140 << 0.5 << QString() << 140 << QString();
    QTest::newRow("exactly the budget: full, ink, nothing cut")
        << words << 280 << 1.0 << QString() << 280 << QString();
    // "word " 56 times plus "x" is 281; the last blank is the 280th character, so 279 are kept and
    // the rest is the single "x".
    QTest::newRow("one over: error, and the cut falls at the last blank")
        << words + u"x"_s << 281 << 1.0 << u"1 over"_s << 279 << u"\U0001F4CE The rest \u00B7 1 chars"_s;
    // 280 letters then five blanks: no blank falls inside the budget, so all 280 letters are kept
    // and the blank rest still counts as cut, at 0 chars.
    QTest::newRow("a rest of blanks still says it was cut")
        << repeated(u"x", 280) + u"   \t "_s << 285 << 1.0 << u"5 over"_s << 280
        << u"\U0001F4CE The rest \u00B7 0 chars"_s;
    // Each a user-perceived character of several code units.
    QTest::newRow("emoji with skin tones, to the budget")
        << repeated(u"\U0001F44D\U0001F3FD", 280) << 280 << 1.0 << QString() << 280 << QString();
    // Each thumb with a skin tone is two code points and four UTF-16 units yet counts as one, so
    // 281 of them are one over.
    QTest::newRow("emoji with skin tones, one over")
        << repeated(u"\U0001F44D\U0001F3FD", 281) << 281 << 1.0 << u"1 over"_s << 280
        << u"\U0001F4CE The rest \u00B7 1 chars"_s;
    // A base letter with two combining marks is one character; 281 are one over.
    QTest::newRow("letters with combining marks, one over")
        << repeated(u"e\u0301\u0323", 281) << 281 << 1.0 << u"1 over"_s << 280
        << u"\U0001F4CE The rest \u00B7 1 chars"_s;
    // Three people joined by zero-width joiners count as one, plus a blank and "ok": 4, so fill is
    // 4 / 280.
    QTest::newRow("a family emoji counts once")
        << u"\U0001F468\u200D\U0001F469\u200D\U0001F467 ok"_s << 4 << 4.0 / 280 << QString() << 4 << QString();
}

void ProvenanceTest::draftsAgainstTheBudget()
{
    QFETCH(QString, draft);
    QFETCH(int, count);
    QFETCH(double, fill);
    QFETCH(QString, overText);
    QFETCH(int, kept);
    QFETCH(QString, restLabel);

    Chapter chapter;
    chapter.setDraft(draft);
    QCOMPARE(chapter.count(), count);
    QCOMPARE(chapter.counter(), QString::number(count) + u" / 280"_s);
    QCOMPARE(chapter.fill(), fill);
    // Over means 281 or more; exactly 280 is full but not over.
    QCOMPARE(chapter.over(), count >= 281);
    QCOMPARE(chapter.overText(), overText);
    QCOMPARE(text::graphemeLength(chapter.kept()), kept);
    QCOMPARE(chapter.hasRest(), !restLabel.isEmpty());
    QCOMPARE(chapter.restLabel(), restLabel);
}

void ProvenanceTest::theDraftLivesAsLongAsTheVisit()
{
    Fixture f;
    QSignalSpy changed(f.chapter.get(), &Chapter::draftChanged);
    f.chapter->setDraft(u"Short."_s);
    f.chapter->setDraft(u"Short."_s);
    // Setting the same draft again emits no second draftChanged.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(f.chapter->count(), 6);
    QVERIFY(!f.chapter->hasRest());

    // Nothing saves the draft: the next visit starts from the 289 characters.
    f.chapter = f.visit();
    QCOMPARE(f.chapter->draft(), kStartDraft.toString());
    QCOMPARE(f.chapter->count(), 289);
}

void ProvenanceTest::theDayAndWhatTheStoreMakesOfIt_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Stakes>("stakes");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QString>("speaker");

    // Events with no speaker are expected under the store's hq actor.
    const QString hq = Actor::hq().name;
    QTest::newRow("1 the PR opens") << 0 << 0 << Stakes::Low << u"log"_s << hq;
    QTest::newRow("2 Claude reviews") << 1 << 700 << Stakes::Low << u"feed \u00B7 log"_s << u"Claude"_s;
    QTest::newRow("3 Claude asks") << 2 << 1500 << Stakes::Decision << u"corner \u00B7 needs \u00B7 feed"_s
                                   << u"Claude"_s;
    QTest::newRow("4 a push") << 3 << 2400 << Stakes::Low << u"log"_s << hq;
    QTest::newRow("5 CI starts") << 4 << 3100 << Stakes::Low << u"log"_s << hq;
    QTest::newRow("6 CI fails") << 5 << 4200 << Stakes::Failure << u"corner \u00B7 feed \u00B7 log"_s << hq;
    QTest::newRow("7 Codex fixes the test") << 6 << 5000 << Stakes::Low << u"feed \u00B7 log"_s << u"Codex"_s;
    QTest::newRow("8 CI passes") << 7 << 5800 << Stakes::Low << u"log"_s << hq;
    QTest::newRow("9 you merge") << 8 << 6500 << Stakes::Low << u"pop \u00B7 corner \u00B7 log"_s << hq;
    QTest::newRow("10 the deploy starts") << 9 << 7200 << Stakes::Low << u"log"_s << hq;
    QTest::newRow("11 the deploy finishes") << 10 << 8200 << Stakes::Low << u"corner \u00B7 log"_s << hq;
    QTest::newRow("12 the customer's thanks") << 11 << 9000 << Stakes::Low << u"corner \u00B7 log"_s << hq;
}

void ProvenanceTest::theDayAndWhatTheStoreMakesOfIt()
{
    QFETCH(int, row);
    QFETCH(int, offset);
    QFETCH(Stakes, stakes);
    QFETCH(QString, channels);
    QFETCH(QString, speaker);

    // Offsets are in milliseconds from the press; the day always holds twelve events.
    const QList<DayEvent> events = day();
    QCOMPARE(events.size(), 12);
    const DayEvent& step = events[row];
    QCOMPARE(step.offset, offset);
    const Plan p = plan(step.event);
    QCOMPARE(p.stakes, stakes);
    QCOMPARE(channelsOf(p), channels);

    // What the store shows for it: its own words, or the voice's with the detail.
    testing::ManualTime time;
    testing::ScriptedRandom random;
    // A store on its own clock per row, so only this event is in it.
    Comm comm(time.services(&random));
    comm.send(step.event);
    QVERIFY(comm.last());
    // An event without a by is attributed to hq.
    QCOMPARE(comm.last()->event.by.value_or(Actor::hq()).name, speaker);
    QVERIFY(!comm.last()->text.isEmpty());
    // Where the event carries its own text the store uses it unchanged; otherwise it writes a
    // non-empty line of its own.
    if (step.event.text)
        QCOMPARE(comm.last()->text, *step.event.text);
    // The log and the corner each get one entry only when the plan routes the event there.
    QCOMPARE(comm.log().size(), p.has(Channel::Log) ? 1 : 0);
    QCOMPARE(comm.items().size(), p.has(Channel::Corner) ? 1 : 0);
}

void ProvenanceTest::aReplayWritesElevenLinesAtTheirTimes()
{
    Fixture f;
    QSignalSpy playing(f.chapter.get(), &Chapter::playingChanged);
    // Every line's time should be this instant plus its event's offset.
    const QDateTime pressed = f.time.now();

    f.chapter->playDay();
    QVERIFY(f.chapter->playing());
    QCOMPARE(f.chapter->playLabelText(), u"Playing\u2026"_s);
    QVERIFY2(f.comm.log().isEmpty(), "the first event is sent by its own task, not inside the press");

    // Each line arrives at its event's offset; the question writes none.
    const QList<int> arrivals{0, 700, 2400, 3100, 4200, 5000, 5800, 6500, 7200, 8200, 9000};
    // Eleven arrivals because the question at 1.5 s writes no line.
    int now = 0;
    for (qsizetype i = 0; i < arrivals.size(); ++i) {
        if (arrivals[i] > now) {
            // Stops 1 ms before each arrival to check the line is not early, then steps the last
            // millisecond. For 700: advance 0.699 s, still 1 line, then 0.001 s, 2 lines.
            f.time.advance((arrivals[i] - now - 1) / 1000.0);
            QCOMPARE(f.comm.log().size(), i);
            f.time.advance(0.001);
        } else {
            // The first arrival is at 0; a zero advance runs the task due now.
            f.time.advance(0);
        }
        now = arrivals[i];
        QCOMPARE(f.comm.log().size(), i + 1);
        // Newest first, so first() is the line that just arrived.
        QCOMPARE(f.comm.log().first().at, pressed.addMSecs(arrivals[i]));
    }
    QCOMPARE(f.comm.needs().size(), 1);
    QCOMPARE(f.comm.needs().first().label,
             u"Off-by-one in the resume offset. Fix it in this PR or open #418 and ship as is? I lean fix here."_s);

    // Newest first: the customer's thanks, relayed from WhatsApp.
    const LogLine& thanks = f.comm.log().first();
    QCOMPARE(thanks.origin, Source::Signal);
    QCOMPARE(thanks.via, std::optional(u"whatsapp"_s));
    QCOMPARE(thanks.channels, u"corner \u00B7 log"_s);
    QCOMPARE(thanks.effect, u"a bubble"_s);
    QVERIFY2(thanks.text.contains(u"Mirel (Dode Print): \"the export works again, thanks\""_s), qPrintable(thanks.text));
    const LogLine& opened = f.comm.log().last();
    QCOMPARE(opened.via, std::optional(u"github webhook"_s));
    QCOMPARE(opened.effect, u"nothing on screen"_s);
    // Codex speaks the seventh event; the store records the speaker only in the via.
    const LogLine& fixed = f.comm.log()[5];
    QCOMPARE(fixed.text, u"The test had the old offset baked in. Updated the fixture, not the code."_s);
    QCOMPARE(fixed.origin, Source::Agent);
    QCOMPARE(fixed.via, std::optional(u"Codex KN"_s));

    // The button comes back 0.4 s after the last event, not before.
    f.time.advance(0.399);
    QVERIFY(f.chapter->playing());
    // playingChanged fires once on start and once on stop.
    QCOMPARE(playing.size(), 1);
    f.time.advance(0.001);
    QVERIFY(!f.chapter->playing());
    QCOMPARE(f.chapter->playLabelText(), u"Play A Day"_s);
    QCOMPARE(playing.size(), 2);
}

void ProvenanceTest::aReplayClearsOnlyTheLog()
{
    Fixture f;
    // A failed issue goes to the log and the corner; the need is added separately.
    f.comm.send(CommEvent{Subject::Issue, u"failed"_s, Source::System, Ask::None, Outcome::Failed, u"export"_s});
    f.comm.need(u"Pick a data model"_s);
    const QList<LogLine> before = f.comm.log();
    QCOMPARE(before.size(), 1);
    QCOMPARE(f.comm.items().size(), 1);
    // Needs, items and feed survive a replay; only the log is cleared.
    const auto feed = f.comm.feed().size();

    f.chapter->playDay();
    QVERIFY(f.comm.log().isEmpty());
    QCOMPARE(f.comm.items().size(), 1);
    QCOMPARE(f.comm.needs().size(), 1);
    QCOMPARE(f.comm.feed().size(), feed);

    // A second press while the day runs starts nothing more.
    const std::size_t scheduled = f.time.pending();
    // Thirteen tasks on the clock after the press.
    QCOMPARE(scheduled, std::size_t(13));
    f.time.advance(1);
    f.chapter->playDay();
    // One second in, the events at 0 and 0.7 s have run, so two fewer tasks remain; the second
    // press scheduled none.
    QCOMPARE(f.time.pending(), scheduled - 2);
    QCOMPARE(f.comm.log().size(), 2);

    // The next press empties the log at once, before its first line arrives.
    f.time.advance(kDaySeconds);
    QCOMPARE(f.comm.log().size(), 11);
    // A press after the day ends clears the log at once; the zero advance then runs its first
    // event.
    f.chapter->playDay();
    QVERIFY(f.comm.log().isEmpty());
    f.time.advance(0);
    QCOMPARE(f.comm.log().size(), 1);
    QCOMPARE(f.comm.needs().size(), 2); // plus the first replay's question
}

void ProvenanceTest::leavingMidReplayAndPlayingAgainInterleaves()
{
    Fixture f;
    f.chapter->playDay();
    // Two lines by 2.0 s: at 0 and 0.7 s; the question at 1.5 s writes none.
    f.time.advance(2.0);
    QCOMPARE(f.comm.log().size(), 2);

    f.chapter.reset(); // the reader leaves 2 s into the day
    f.chapter = f.visit(); // and comes straight back
    QVERIFY(!f.chapter->playing());
    f.time.advance(0.5);
    // The store's clock was not reset, so the first replay's tasks keep running after the visit
    // that started them is gone.
    QCOMPARE(f.comm.log().size(), 3); // the first day goes on: the push at 2.4 s

    f.chapter->playDay(); // at 2.5 s
    QVERIFY(f.chapter->playing());
    // The new press clears the log even though the first replay still has tasks pending.
    QVERIFY(f.comm.log().isEmpty());

    // The first day's events from 3.1 s on, and the second day from 2.5 s, in time order.
    f.time.advance(0.7);
    // By 3.2 s: the second day's start at 2.5, the first day's CI start at 3.1 and the second
    // day's review at 3.2, newest first.
    QCOMPARE(f.texts().size(), 3);
    QCOMPARE(f.comm.log()[0].text, u"Read #317 twice. The retry loop is fine. The resume offset is off by one."_s);
    QCOMPARE(f.comm.log()[1].at, f.comm.log()[2].at.addMSecs(600)); // 3.1 s after the second at 2.5 s
    QCOMPARE(f.comm.log()[2].via, std::optional(u"github webhook"_s));

    // The second replay started at 2.5 s; one day's length after that, less 1 ms, it is still
    // playing, and the last millisecond ends it.
    f.time.advance(kDaySeconds - 0.7 - 0.001);
    QVERIFY(f.chapter->playing());
    f.time.advance(0.001);
    QVERIFY(!f.chapter->playing());
    QCOMPARE(f.comm.log().size(), 8 + 11); // what was left of the first day, and all of the second

    const QStringList traces = f.traces();
    // Traces stay unique across both replays, and times never increase from newest to oldest.
    QCOMPARE(QSet<QString>(traces.begin(), traces.end()).size(), traces.size());
    for (qsizetype i = 1; i < f.comm.log().size(); ++i)
        QVERIFY(f.comm.log()[i - 1].at >= f.comm.log()[i].at);
}

void ProvenanceTest::landingSaysWhereAndWhat()
{
    LogLine line;
    line.channels = u"corner \u00B7 feed \u00B7 log"_s;
    line.effect = u"a bubble, a feed message"_s;
    // Landing joins the channels and the effect with an arrow.
    QCOMPARE(landing(line), u"corner \u00B7 feed \u00B7 log \u2192 a bubble, a feed message"_s);
}

void ProvenanceTest::everyFactChipIsHandedClaude_data()
{
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("a webhook") << u"tr_h1k2a1"_s << u"signal"_s
                               << u"a signal from outside: github webhook \u00B7 trace tr_h1k2a1"_s;
    QTest::newRow("the agent") << u"tr_h1k2a4"_s << u"agent"_s << u"from an agent: AZ \u00B7 trace tr_h1k2a4"_s;
    QTest::newRow("CI") << u"tr_h1k2b0"_s << u"signal"_s << u"a signal from outside: ci \u00B7 trace tr_h1k2b0"_s;
    QTest::newRow("the system") << u"tr_h1k2b3"_s << u"system"_s
                                << u"from the system (automation) \u00B7 trace tr_h1k2b3"_s;
    QTest::newRow("you") << u"tr_h1k2b7"_s << u"you"_s << u"you did this \u00B7 trace tr_h1k2b7"_s;
    QTest::newRow("WhatsApp") << u"tr_h1k2c1"_s << u"signal"_s
                              << u"a signal from outside: whatsapp \u00B7 trace tr_h1k2c1"_s;
}

void ProvenanceTest::everyFactChipIsHandedClaude()
{
    QFETCH(QString, trace);
    QFETCH(QString, label);
    QFETCH(QString, tooltip);

    OnePage p;
    QVERIFY(p.open());
    // The facts section is drawn without any replay, one row per trace named "fact" plus the
    // trace.
    QQuickItem* row = p.find(u"fact "_s + trace);
    QVERIFY(row);
    QQuickItem* chip = findItem(row, u"chip"_s);
    QVERIFY(chip);
    QCOMPARE(chip->property("label").toString(), label);
    QCOMPARE(chip->property("tooltip").toString(), tooltip);
    // Every chip has the same fixed width, whatever its label.
    QCOMPARE(chip->width(), 150.0);

    // Only the agent's row draws the tag, and it is Claude's.
    QQuickItem* tag = childOfType(chip, "OAgentTag");
    QVERIFY(tag);
    // Each chip carries the tag, visible only on the agent row, and its letters are always AZ.
    QCOMPARE(tag->isVisible(), label == u"agent"_s);
    QCOMPARE(tag->property("letters").toString(), u"AZ"_s);
    if (tag->isVisible())
        QVERIFY(testing::near(p.ui.pixel(tag, {3, 14}), Tokens::ink()));

    // The trace again at the row's end, clear of the chip and the words.
    QQuickItem* words = nullptr;
    QQuickItem* end = nullptr;
    // Among the row's direct children, the one whose text is the trace is the end label; any other
    // with text is the words, the last such one winning.
    for (QQuickItem* child : row->childItems()) {
        const QString text = child->property("text").toString();
        if (text == trace)
            end = child;
        else if (!text.isEmpty())
            words = child;
    }
    QVERIFY(words && end);
    // The trace sits flush with the row's right edge, and the words start at least 14 px past the
    // chip's 150 px.
    QCOMPARE(end->x() + end->width(), row->width());
    QVERIFY(words->x() >= chip->x() + 150 + 14);
    QVERIFY(words->x() + words->width() < end->x());
}

void ProvenanceTest::theMeterAndPreviewFollowEveryEditAtOnce()
{
    OnePage p;
    QVERIFY(p.open());
    QQuickItem* area = p.find(u"editorArea"_s);
    QQuickItem* track = p.find(u"track"_s);
    QQuickItem* bar = p.find(u"bar"_s);
    QQuickItem* over = p.find(u"over"_s);
    QQuickItem* rest = p.find(u"rest"_s);
    QVERIFY(area && track && bar && over && rest);

    // Checks counter, bar width and colour, the over label and the attachment together; the exact
    // width comparison only holds if nothing animates.
    auto check = [&](const QString& counter, double fill, bool isOver, const QString& restLabel) {
        QCOMPARE(p.text(u"counter"_s), counter);
        QCOMPARE(bar->width(), track->width() * fill);
        QCOMPARE(bar->property("color").value<QColor>(), isOver ? Tokens::error() : Tokens::ink());
        QCOMPARE(over->isVisible(), isOver);
        QCOMPARE(rest->isVisible(), !restLabel.isEmpty());
        if (!restLabel.isEmpty())
            QCOMPARE(p.text(u"rest"_s), restLabel);
    };

    // The start: one sentence over, the question cut off into the attachment.
    QCOMPARE(area->property("text").toString(), kStartDraft.toString());
    check(u"289 / 280"_s, 1.0, true, u"\U0001F4CE The rest \u00B7 34 chars"_s);
    QCOMPARE(p.text(u"over"_s), u"9 over"_s);
    QVERIFY(p.text(u"kept"_s).endsWith(u"every Monday."_s));
    QVERIFY(track->width() > 300);

    // Emptied: only the track, no preview text, no attachment. No time passes
    // between an edit and what it shows: nothing animates.
    area->forceActiveFocus();
    // Select all then delete empties the editor; editing writes nothing to the store's log.
    p.ui.key(Qt::Key_A, Qt::ControlModifier);
    p.ui.key(Qt::Key_Delete);
    QCOMPARE(p.book.comm()->log().size(), 0);
    check(u"0 / 280"_s, 0.0, false, {});
    QCOMPARE(p.text(u"kept"_s), QString());

    p.ui.type(u"Ship it? Or wait."_s);
    // Seventeen characters: fill 17 / 280, not over, all kept.
    check(u"17 / 280"_s, 17.0 / 280, false, {});
    QCOMPARE(p.text(u"kept"_s), u"Ship it? Or wait."_s);

    // A long paste: over at once, cut before the last space, the rest counted.
    QGuiApplication::clipboard()->setText(repeated(u"word ", 60));
    // paste is invoked as a method on the editor; processing events lets the new text reach the
    // chapter and the bindings.
    QVERIFY(QMetaObject::invokeMethod(area, "paste"));
    QCoreApplication::processEvents();
    check(u"317 / 280"_s, 1.0, true, u"\U0001F4CE The rest \u00B7 39 chars"_s);
    QCOMPARE(p.text(u"over"_s), u"37 over"_s);

    // The editor shows what its owner holds.
    qobject_cast<Chapter*>(p.ui.root()->property("chapter").value<QObject*>())->setDraft(repeated(u"x", 280) + u"  "_s);
    QCOMPARE(area->property("text").toString(), repeated(u"x", 280) + u"  "_s);
    check(u"282 / 280"_s, 1.0, true, u"\U0001F4CE The rest \u00B7 0 chars"_s);
}

void ProvenanceTest::theStreamKeepsItsRowsAsLinesArrive()
{
    OnePage p;
    QVERIFY(p.open());
    QQuickItem* button = p.find(u"playDay"_s);
    QQuickItem* nothing = p.find(u"nothingYet"_s);
    QQuickItem* lines = p.find(u"lines"_s);
    QVERIFY(button && nothing && lines);
    QVERIFY(nothing->isVisible());
    // Before any line the box is the placeholder's height plus 28.
    QCOMPARE(lines->parentItem()->height(), nothing->height() + 28);
    QCOMPARE(button->property("text").toString(), u"Play A Day"_s);

    p.ui.click(button);
    QCOMPARE(button->property("text").toString(), u"Playing\u2026"_s);
    QVERIFY(!button->isEnabled());
    // The zero advance runs the first event; the UI second plays its row's entrance.
    p.time.advance(0);
    p.ui.advance(1);
    QVERIFY(!nothing->isVisible());
    const QString first = p.comm().log().first().trace;
    // A QPointer so the test can later see the row deleted.
    QPointer<QQuickItem> opened = p.find(u"line "_s + first);
    QVERIFY(opened);
    QCOMPARE(opened->y(), 0.0);

    // The review arrives on top; the first line keeps its row, one row lower.
    p.time.advance(0.7);
    // A twentieth of a second into the new row's entrance, it is still above its final place and
    // partly transparent.
    p.ui.advance(0.05);
    QQuickItem* review = p.find(u"line "_s + p.comm().log().first().trace);
    QVERIFY(review && review != opened);
    QVERIFY2(review->y() < 0 && review->opacity() < 1, "a new line comes in from the top as it fades in");
    p.ui.advance(1);
    QCOMPARE(review->y(), 0.0);
    QCOMPARE(review->opacity(), 1.0);
    QVERIFY(opened);
    // The first row kept its delegate and moved down by exactly the new row's height.
    QCOMPARE(opened->y(), review->height());

    // A row pushed down while it was still coming in finishes its entrance.
    p.time.advance(0.8); // the question at 1.5 s writes no line
    p.time.advance(0.9); // the push at 2.4 s
    // Sampled early in the push row's entrance, before the next line arrives at 3.1 s.
    p.ui.advance(0.05);
    QQuickItem* pushed = p.find(u"line "_s + p.comm().log().first().trace);
    QVERIFY(pushed && pushed->opacity() < 1);
    p.time.advance(0.7); // CI starts at 3.1 s
    p.ui.advance(2);
    QCOMPARE(pushed->opacity(), 1.0);
    // After CI starts at 3.1 s the push row sits one row down, its entrance finished.
    QCOMPARE(pushed->y(), p.find(u"line "_s + p.comm().log().first().trace)->height());

    // The box follows the rows on a spring, not at once.
    p.time.advance(1.1); // the CI failure at 4.2 s
    p.ui.advance(0.1);
    // The box must lie strictly between its height before the newest row and the full content
    // height, which only a spring in motion gives.
    const qreal full = lines->property("contentHeight").toReal();
    const qreal before = full - p.find(u"line "_s + p.comm().log().first().trace)->height();
    const qreal grown = lines->parentItem()->height();
    QVERIFY2(grown > before && grown < full, qPrintable(u"%1 outside (%2, %3)"_s.arg(grown).arg(before).arg(full)));

    // The whole day: eleven rows, newest first, the box grown to hold them.
    p.time.advance(kDaySeconds);
    p.ui.advance(1.5);
    QCOMPARE(lines->property("count").toInt(), 11);
    QVERIFY(opened);
    // The oldest row, the first one kept, ends at the bottom of the content.
    QCOMPARE(opened->y() + opened->height(), lines->property("contentHeight").toReal());
    QCOMPARE(lines->parentItem()->height(), lines->property("contentHeight").toReal());
    QVERIFY(button->isEnabled());

    // Codex speaks the fix, yet its chip shows Claude's tag and names no one.
    const LogLine& fix = p.comm().log()[5];
    QQuickItem* row = p.find(u"line "_s + fix.trace);
    QVERIFY(row);
    QCOMPARE(findItem(row, u"said"_s)->property("text").toString(), fix.text);
    QQuickItem* chip = findItem(row, u"chip"_s);
    QQuickItem* tag = childOfType(chip, "OAgentTag");
    QVERIFY(tag && tag->isVisible());
    QCOMPARE(tag->property("letters").toString(), u"AZ"_s);
    QCOMPARE(chip->property("tooltip").toString(), u"from an agent: AZ \u00B7 trace "_s + fix.trace);
    // The chip's content stays at 40 px or less and no text in the row names the speaker.
    QVERIFY(chip->childrenRect().width() <= 40);
    for (QQuickItem* item : row->findChildren<QQuickItem*>())
        QVERIFY(!item->property("text").toString().contains(u"Codex"_s));

    // Play again: every old row goes at once, and the wire is empty until the first new line.
    p.ui.click(button);
    // The click clears the log and the list empties at once; the placeholder returns.
    QCOMPARE(lines->property("count").toInt(), 0);
    QVERIFY(nothing->isVisible());
    p.time.advance(0);
    p.ui.advance(2);
    // Removed delegates are deleted later; flushing deferred deletes lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lines->property("count").toInt(), 1);
    QVERIFY2(!opened, "the rows of the cleared log are gone once they have left");
}

void ProvenanceTest::theTimeColumnHoldsTheWidestTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("wider");
    // Qt's own locale, and a 24-hour clock: the column as drawn fits them.
    QTest::newRow("C") << u"C"_s << false;
    QTest::newRow("de_DE") << u"de_DE"_s << false;
    // A day period after the seconds outgrows it.
    QTest::newRow("en_US") << u"en_US"_s << true;
    QTest::newRow("ko_KR, the day period first") << u"ko_KR"_s << true;
    QTest::newRow("fr_CA, the hours as a word") << u"fr_CA"_s << true;
}

void ProvenanceTest::theTimeColumnHoldsTheWidestTime()
{
    QFETCH(QString, locale);
    QFETCH(bool, wider);
    const QLocale at(locale);
    // The mono face at 11 is the one the stream draws times in.
    const QFont font = Fonts::oMono(11);
    const double column = timeColumn(at, font);
    // The computed column is wider than kTimeColumn exactly for locales whose times outgrow it.
    QCOMPARE(column > kTimeColumn, wider);
    const QFontMetricsF metrics(font);
    // Samples midnight, the last second of the twelve o'clock hour, a late evening time and
    // single-digit minutes and seconds; each must fit the column.
    for (const QTime& time : {QTime(7, 51, 39), QTime(0, 0, 0), QTime(12, 59, 59), QTime(23, 48, 58),
                              QTime(10, 8, 8)}) {
        const QString written = text::timeWithSeconds(QDateTime(QDate(2026, 12, 1), time), at);
        QVERIFY2(metrics.horizontalAdvance(written) <= column, qPrintable(written));
    }
}

// On the page, in a locale whose times outgrow the column as drawn.
void ProvenanceTest::theChipStandsClearOfTheTime()
{
    const QLocale before;
    QLocale::setDefault(QLocale(u"en_US"_s));
    // The guard restores the default locale even when a check fails and the test returns early.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    OnePage p;
    QVERIFY(p.open());
    p.ui.click(p.find(u"playDay"_s));
    p.time.advance(0);
    p.time.advance(kDaySeconds);
    p.ui.advance(1.5);
    QCOMPARE(p.find(u"lines"_s)->property("count").toInt(), 11);
    for (const LogLine& line : p.comm().log()) {
        QQuickItem* row = p.find(u"line "_s + line.trace);
        QVERIFY(row);
        QQuickItem* time = findItem(row, u"time"_s);
        QQuickItem* chip = findItem(row, u"chip"_s);
        QCOMPARE(time->property("text").toString(), line.time());
        // In en_US every time ends with AM or PM, the case that widens the column.
        QVERIFY(line.time().endsWith(u"M"_s));
        // At least 12 px between the end of the time's natural width and the chip.
        QVERIFY2(time->x() + time->implicitWidth() + 12 <= chip->x(), qPrintable(line.time()));
    }
}

void ProvenanceTest::leavingThePageMidReplayComesBackEnabled()
{
    OnePage p;
    QVERIFY(p.open());
    p.ui.click(p.find(u"playDay"_s));
    p.time.advance(2.0);

    // Loading another page destroys the chapter, but the store and its scheduled events go on.
    QVERIFY(p.ui.load("import QtQuick\nItem { width: 10; height: 10 }")); // another page
    p.time.advance(0.5);
    // Three lines by 2.5 s: at 0, 0.7 and 2.4 s.
    QCOMPARE(p.comm().log().size(), 3);

    // Opened without settling, so the check below sees the box as it first stands.
    QVERIFY(p.open(false));
    QQuickItem* button = p.find(u"playDay"_s);
    QVERIFY(button->isEnabled());
    // The lines already there stand in the box at once.
    QQuickItem* lines = p.find(u"lines"_s);
    QCOMPARE(lines->property("count").toInt(), 3);
    QVERIFY(lines->property("contentHeight").toReal() > 0);
    QCOMPARE(lines->parentItem()->height(), lines->property("contentHeight").toReal());
    // The draft was not kept: the new visit starts from the 289 characters.
    QCOMPARE(p.text(u"counter"_s), u"289 / 280"_s);

    // The first day's 9.4 s pass with the new visit still playing its own.
    p.ui.click(button);
    // Pressed at 2.5 s; at 9.5 s the first replay has ended but this one still plays, so the
    // button stays disabled.
    p.time.advance(7.0);
    QVERIFY(!button->isEnabled());
    // At 11.9 s, one day's length after the press, this replay ends.
    p.time.advance(2.4);
    QVERIFY(button->isEnabled());
    p.time.advance(5);
    // Eight lines left from the first day after 2.5 s, and all eleven of the second.
    QCOMPARE(p.comm().log().size(), 8 + 11);
}

QTEST_MAIN(ProvenanceTest)
#include "tst_provenance.moc"
