#include "provenance.h"

#include "manualtime.h"
#include "text.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ormsel;
using namespace ormsel::provenance;
using namespace Qt::StringLiterals;

namespace {

// A store on a clock that only moves when the test says so, and one visit.
struct Fixture {
    testing::ManualTime time;
    testing::ScriptedRandom random{{0.9, 0.5}};
    Comm comm{time.services(&random)};
    std::unique_ptr<Chapter> chapter = visit();

    std::unique_ptr<Chapter> visit()
    {
        auto page = std::make_unique<Chapter>();
        page->setComm(&comm);
        return page;
    }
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

QString repeated(QStringView piece, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

QString channelsOf(const Plan& plan)
{
    QStringList names;
    for (Channel channel : plan.channels)
        names << rawValue(channel);
    return names.join(u" \u00B7 "_s);
}

} // namespace

class ProvenanceTest : public QObject {
    Q_OBJECT
private slots:
    void theStartDraftIsOneSentenceOver();
    void draftsAgainstTheBudget_data();
    void draftsAgainstTheBudget();
    void theDraftLivesAsLongAsTheVisit();
    void theDayAndWhatTheStoreMakesOfIt_data();
    void theDayAndWhatTheStoreMakesOfIt();
    void aReplayWritesElevenLinesAtTheirTimes();
    void aReplayClearsOnlyTheLog();
    void leavingMidReplayAndPlayingAgainInterleaves();
};

void ProvenanceTest::theStartDraftIsOneSentenceOver()
{
    const Chapter chapter;
    QCOMPARE(chapter.draft(), kStartDraft.toString());
    QCOMPARE(chapter.count(), 289);
    QCOMPARE(chapter.counter(), u"289 / 280"_s);
    QVERIFY(chapter.over());
    QCOMPARE(chapter.overText(), u"9 over"_s);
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
    QTest::newRow("empty: only the track, no preview text") << QString() << 0 << 0.0 << QString() << 0 << QString();
    QTest::newRow("half the budget") << repeated(u"ab", 70) << 140 << 0.5 << QString() << 140 << QString();
    QTest::newRow("exactly the budget: full, ink, nothing cut")
        << words << 280 << 1.0 << QString() << 280 << QString();
    QTest::newRow("one over: error, and the cut falls at the last blank")
        << words + u"x"_s << 281 << 1.0 << u"1 over"_s << 279 << u"\U0001F4CE The rest \u00B7 1 chars"_s;
    QTest::newRow("a rest of blanks still says it was cut")
        << repeated(u"x", 280) + u"   \t "_s << 285 << 1.0 << u"5 over"_s << 280
        << u"\U0001F4CE The rest \u00B7 0 chars"_s;
    // Each a user-perceived character of several code units.
    QTest::newRow("emoji with skin tones, to the budget")
        << repeated(u"\U0001F44D\U0001F3FD", 280) << 280 << 1.0 << QString() << 280 << QString();
    QTest::newRow("emoji with skin tones, one over")
        << repeated(u"\U0001F44D\U0001F3FD", 281) << 281 << 1.0 << u"1 over"_s << 280
        << u"\U0001F4CE The rest \u00B7 1 chars"_s;
    QTest::newRow("letters with combining marks, one over")
        << repeated(u"e\u0301\u0323", 281) << 281 << 1.0 << u"1 over"_s << 280
        << u"\U0001F4CE The rest \u00B7 1 chars"_s;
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

    const QString hq = Actor::hq().name;
    QTest::newRow("1 the PR opens") << 0 << 0 << Stakes::low << u"log"_s << hq;
    QTest::newRow("2 Claude reviews") << 1 << 700 << Stakes::low << u"feed \u00B7 log"_s << u"Claude"_s;
    QTest::newRow("3 Claude asks") << 2 << 1500 << Stakes::decision << u"corner \u00B7 needs \u00B7 feed"_s
                                   << u"Claude"_s;
    QTest::newRow("4 a push") << 3 << 2400 << Stakes::low << u"log"_s << hq;
    QTest::newRow("5 CI starts") << 4 << 3100 << Stakes::low << u"log"_s << hq;
    QTest::newRow("6 CI fails") << 5 << 4200 << Stakes::failure << u"corner \u00B7 feed \u00B7 log"_s << hq;
    QTest::newRow("7 Codex fixes the test") << 6 << 5000 << Stakes::low << u"feed \u00B7 log"_s << u"Codex"_s;
    QTest::newRow("8 CI passes") << 7 << 5800 << Stakes::low << u"log"_s << hq;
    QTest::newRow("9 you merge") << 8 << 6500 << Stakes::low << u"pop \u00B7 corner \u00B7 log"_s << hq;
    QTest::newRow("10 the deploy starts") << 9 << 7200 << Stakes::low << u"log"_s << hq;
    QTest::newRow("11 the deploy finishes") << 10 << 8200 << Stakes::low << u"corner \u00B7 log"_s << hq;
    QTest::newRow("12 the customer's thanks") << 11 << 9000 << Stakes::low << u"corner \u00B7 log"_s << hq;
}

void ProvenanceTest::theDayAndWhatTheStoreMakesOfIt()
{
    QFETCH(int, row);
    QFETCH(int, offset);
    QFETCH(Stakes, stakes);
    QFETCH(QString, channels);
    QFETCH(QString, speaker);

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
    Comm comm(time.services(&random));
    comm.send(step.event);
    QVERIFY(comm.last());
    QCOMPARE(comm.last()->event.by.value_or(Actor::hq()).name, speaker);
    QVERIFY(!comm.last()->text.isEmpty());
    if (step.event.text)
        QCOMPARE(comm.last()->text, *step.event.text);
    QCOMPARE(comm.log().size(), p.has(Channel::log) ? 1 : 0);
    QCOMPARE(comm.items().size(), p.has(Channel::corner) ? 1 : 0);
}

void ProvenanceTest::aReplayWritesElevenLinesAtTheirTimes()
{
    Fixture f;
    QSignalSpy playing(f.chapter.get(), &Chapter::playingChanged);
    const QDateTime pressed = f.time.now();

    f.chapter->playDay();
    QVERIFY(f.chapter->playing());
    QCOMPARE(f.chapter->playLabelText(), u"Playing\u2026"_s);
    QVERIFY2(f.comm.log().isEmpty(), "the first event is sent by its own task, not inside the press");

    // Each line arrives at its event's offset; the question writes none.
    const QList<int> arrivals{0, 700, 2400, 3100, 4200, 5000, 5800, 6500, 7200, 8200, 9000};
    int now = 0;
    for (qsizetype i = 0; i < arrivals.size(); ++i) {
        if (arrivals[i] > now) {
            f.time.advance((arrivals[i] - now - 1) / 1000.0);
            QCOMPARE(f.comm.log().size(), i);
            f.time.advance(0.001);
        } else {
            f.time.advance(0);
        }
        now = arrivals[i];
        QCOMPARE(f.comm.log().size(), i + 1);
        QCOMPARE(f.comm.log().first().at, pressed.addMSecs(arrivals[i]));
    }
    QCOMPARE(f.comm.needs().size(), 1);
    QCOMPARE(f.comm.needs().first().label,
             u"Off-by-one in the resume offset. Fix it in this PR or open #418 and ship as is? I lean fix here."_s);

    // Newest first: the customer's thanks, relayed from WhatsApp.
    const LogLine& thanks = f.comm.log().first();
    QCOMPARE(thanks.origin, Source::signal);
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
    QCOMPARE(fixed.origin, Source::agent);
    QCOMPARE(fixed.via, std::optional(u"Codex KN"_s));

    // The button comes back 0.4 s after the last event, not before.
    f.time.advance(0.399);
    QVERIFY(f.chapter->playing());
    QCOMPARE(playing.size(), 1);
    f.time.advance(0.001);
    QVERIFY(!f.chapter->playing());
    QCOMPARE(f.chapter->playLabelText(), u"Play A Day"_s);
    QCOMPARE(playing.size(), 2);
}

void ProvenanceTest::aReplayClearsOnlyTheLog()
{
    Fixture f;
    f.comm.send(CommEvent{Subject::issue, u"failed"_s, Source::system, Ask::none, Outcome::failed, u"export"_s});
    f.comm.need(u"Pick a data model"_s);
    const QList<LogLine> before = f.comm.log();
    QCOMPARE(before.size(), 1);
    QCOMPARE(f.comm.items().size(), 1);
    const auto feed = f.comm.feed().size();

    f.chapter->playDay();
    QVERIFY(f.comm.log().isEmpty());
    QCOMPARE(f.comm.items().size(), 1);
    QCOMPARE(f.comm.needs().size(), 1);
    QCOMPARE(f.comm.feed().size(), feed);

    // A second press while the day runs starts nothing more.
    const std::size_t scheduled = f.time.pending();
    QCOMPARE(scheduled, std::size_t(13));
    f.time.advance(1);
    f.chapter->playDay();
    QCOMPARE(f.time.pending(), scheduled - 2);
    QCOMPARE(f.comm.log().size(), 2);

    // The next press empties the log at once, before its first line arrives.
    f.time.advance(kDaySeconds);
    QCOMPARE(f.comm.log().size(), 11);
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
    f.time.advance(2.0);
    QCOMPARE(f.comm.log().size(), 2);

    f.chapter.reset(); // the reader leaves 2 s into the day
    f.chapter = f.visit(); // and comes straight back
    QVERIFY(!f.chapter->playing());
    f.time.advance(0.5);
    QCOMPARE(f.comm.log().size(), 3); // the first day goes on: the push at 2.4 s

    f.chapter->playDay(); // at 2.5 s
    QVERIFY(f.chapter->playing());
    QVERIFY(f.comm.log().isEmpty());

    // The first day's events from 3.1 s on, and the second day from 2.5 s, in time order.
    f.time.advance(0.7);
    QCOMPARE(f.texts().size(), 3);
    QCOMPARE(f.comm.log()[0].text, u"Read #317 twice. The retry loop is fine. The resume offset is off by one."_s);
    QCOMPARE(f.comm.log()[1].at, f.comm.log()[2].at.addMSecs(600)); // 3.1 s after the second at 2.5 s
    QCOMPARE(f.comm.log()[2].via, std::optional(u"github webhook"_s));

    f.time.advance(kDaySeconds - 0.7 - 0.001);
    QVERIFY(f.chapter->playing());
    f.time.advance(0.001);
    QVERIFY(!f.chapter->playing());
    QCOMPARE(f.comm.log().size(), 8 + 11); // what was left of the first day, and all of the second

    const QStringList traces = f.traces();
    QCOMPARE(QSet<QString>(traces.begin(), traces.end()).size(), traces.size());
    for (qsizetype i = 1; i < f.comm.log().size(); ++i)
        QVERIFY(f.comm.log()[i - 1].at >= f.comm.log()[i].at);
}

QTEST_MAIN(ProvenanceTest)
#include "tst_provenance.moc"
