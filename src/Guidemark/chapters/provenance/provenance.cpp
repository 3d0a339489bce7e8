#include "Guidemark/chapters/provenance/provenance.h"

#include "OrmselCore/text.h"
#include "OrmselUI/text/fonts.h"

#include <QFontMetricsF>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::provenance {

const Sections& sections()
{
    static const QString tweetLede =
        QString::number(TWEET) +
        u" characters. Not a guideline, a budget the model enforces. Write more and the system cuts at a sentence, "
        u"puts the rest in an attachment, and asks the question in the part that fits. Edit the draft and watch it "
        u"happen."_s;
    static const Sections heads{
        SectionHead{u"01"_s, u"Four origins. One chip. Hover for the trace."_s,
                    u"An agent gets its tag. The system gets the mark. A signal from outside gets a bolt and the name "
                    u"of the wire it came in on. You get an T."_s},
        SectionHead{u"02"_s, u"Anything that wants your attention fits in a tweet."_s, tweetLede},
        SectionHead{u"03"_s, u"The stream is how you argue with the past."_s,
                    u"Every event, in order, with its origin, its trace id, and what it produced on screen. Play a "
                    u"day and read it back."_s},
        SectionHead{u"04"_s, u"Nothing you type is ever lost. And it says so."_s,
                    u"No save button. The field carries its own state: unsaved, saving, saved at a time. When two "
                    u"people edit the same thing, that is a decision, and it fits in a tweet."_s},
    };
    return heads;
}

// ---- the tweet rule -------------------------------------------------------------

Tweet tweet(const QString& draft)
{
    return {text::graphemeLength(draft), budget(draft, TWEET)};
}

double Tweet::fill() const
{
    return std::min(double(count) / double(TWEET), 1.0);
}

QString Tweet::counter() const
{
    return QString::number(count) + u" / "_s + QString::number(TWEET);
}

QString Tweet::overText() const
{
    return over() ? QString::number(count - TWEET) + u" over"_s : QString();
}

QString Tweet::restLabel() const
{
    if (!cut.rest)
        return {};
    return u"\U0001F4CE The rest \u00B7 "_s + QString::number(text::graphemeLength(*cut.rest)) + u" chars"_s;
}

// ---- the day ----------------------------------------------------------------------

namespace {

struct Line {
    int offset;
    Subject subject;
    QStringView verb;
    Source source;
    Ask ask;
    Outcome outcome;
    QStringView ref;
    const Actor* by;
    QStringView via;
    QStringView detail;
    QStringView text;
    QStringView more;
};

std::optional<QString> optional(QStringView words)
{
    return words.isNull() ? std::nullopt : std::optional(words.toString());
}

} // namespace

QList<DayEvent> day()
{
    const Actor* const claudeSays = &claude();
    const Actor* const codexSays = &codex();
    const std::array<Line, 12> lines{{
        {0, Subject::Pr, u"opened", Source::Signal, Ask::None, Outcome::Ok, u"#317", nullptr, u"github webhook",
         u"14 files, 3 risky.", {}, {}},
        {700, Subject::Pr, u"reviewed", Source::Agent, Ask::None, Outcome::Ok, u"#317", claudeSays, {}, {},
         u"Read #317 twice. The retry loop is fine. The resume offset is off by one.", {}},
        {1500, Subject::Issue, u"asked", Source::Agent, Ask::Required, Outcome::Ok, u"#317", claudeSays, {}, {},
         u"Off-by-one in the resume offset. Fix it in this PR or open #418 and ship as is? I lean fix here.",
         u"The offset is written after the row is flushed, so a crash between the two replays one row. Fixing it "
         u"here is four lines and a test."},
        {2400, Subject::Pr, u"pushed", Source::Signal, Ask::None, Outcome::Ok, u"#317", nullptr, u"github webhook",
         u"a1f2c3 fix resume offset", {}, {}},
        {3100, Subject::Ci, u"started", Source::Signal, Ask::None, Outcome::Ok, u"#317", nullptr, u"ci",
         u"run 8814", {}, {}},
        {4200, Subject::Ci, u"finished", Source::Signal, Ask::None, Outcome::Failed, u"#317", nullptr, u"ci",
         u"test_resume_offset expected 1204, got 1205.", {}, {}},
        {5000, Subject::Ci, u"fixed", Source::Agent, Ask::None, Outcome::Ok, u"#317", codexSays, {}, {},
         u"The test had the old offset baked in. Updated the fixture, not the code.", {}},
        {5800, Subject::Ci, u"finished", Source::Signal, Ask::None, Outcome::Ok, u"#317", nullptr, u"ci", u"2m 03s",
         {}, {}},
        {6500, Subject::Pr, u"merged", Source::You, Ask::None, Outcome::Ok, u"#317", nullptr, {}, u"Green, so in.",
         {}, {}},
        {7200, Subject::Deploy, u"started", Source::System, Ask::None, Outcome::Ok, u"v1.14", nullptr, {}, {}, {},
         {}},
        {8200, Subject::Deploy, u"finished", Source::System, Ask::Optional, Outcome::Ok, u"v1.14", nullptr, {}, {},
         {}, {}},
        {9000, Subject::Issue, u"received", Source::Signal, Ask::Optional, Outcome::Ok, u"WhatsApp", nullptr,
         u"whatsapp", u"Mirel (Dode Print): \"the export works again, thanks\"", {}, {}},
    }};

    QList<DayEvent> events;
    events.reserve(qsizetype(lines.size()));
    for (const Line& line : lines) {
        CommEvent e{line.subject, line.verb.toString(), line.source, line.ask, line.outcome, line.ref.toString()};
        if (line.by)
            e.by = *line.by;
        e.detail = optional(line.detail);
        e.text = optional(line.text);
        e.via = optional(line.via);
        e.more = optional(line.more);
        events << DayEvent{line.offset, std::move(e)};
    }
    return events;
}

QString playLabel(bool playing)
{
    return playing ? u"Playing\u2026"_s : u"Play A Day"_s;
}

QString landing(const LogLine& line)
{
    return line.channels + u" \u2192 "_s + line.effect;
}

double timeColumn(const QLocale& locale, const QFont& font)
{
    // Every hour with every pair of digits the minutes (and so the seconds)
    // can show: the hours change the digits' count and the day period's word.
    const QString format = text::secondsTimeFormat(locale);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (int hour = 0; hour < 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute)
            widest = std::max(widest, metrics.horizontalAdvance(locale.toString(QTime(hour, minute, minute), format)));
    }
    return std::max(kTimeColumn, std::ceil(widest));
}

// ---- Chapter ------------------------------------------------------------------------

Chapter::Chapter(QObject* parent)
    : StoreChapter(parent), m_draft(kStartDraft.toString()), m_tweet(tweet(m_draft))
{
}

double Chapter::timeColumnForQml()
{
    return timeColumn(QLocale(), Fonts::oMono(11));
}

void Chapter::setDraft(const QString& draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    m_tweet = tweet(m_draft);
    emit draftChanged();
}

void Chapter::playDay()
{
    // The button is disabled while a replay runs: one replay per visit at a time.
    if (!comm() || m_playing)
        return;
    setPlaying(true);
    comm()->clearLog();

    // The sends belong to the store, which outlives the page: leaving mid-day
    // still brings the rest of the day to the log. The reset only touches this
    // visit, so it goes with the chapter object.
    Comm* store = comm();
    Scheduler& scheduler = *services().scheduler;
    for (DayEvent& step : day())
        scheduler.after(step.offset / 1000.0, store, [store, e = std::move(step.event)] { store->send(e); });
    scheduler.after(kDaySeconds, this, [this] { setPlaying(false); });
}

void Chapter::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"Every fact says"_s,
        u"where it came from."_s,
        u"An agent decided it. The system observed it. A signal from outside told us. Or you did it yourself. The "
        u"difference changes how much you trust it, so it sits on the fact, not in a settings page."_s,
        u"01-binoculars"_s,
        u"Look closer."_s,
        u"Attention is a budget. Provenance is a right. Logs are how you argue with the past."_s,
    };
    return text;
}

const std::array<Rule, 5>& rules()
{
    static const std::array<Rule, 5> rows{{
        Rule{u"Unsaved is a state you can see, not a feeling you have."_s, u""_s},
        Rule{u"Saving pulses. Saved shows the time. Neither needs a toast."_s, u""_s},
        Rule{u"Restored says when from, and offers to forget."_s, u""_s},
        Rule{u"Conflict names who else, offers three verbs, and puts the diff in the attachment."_s, u""_s},
        Rule{u"UI state remembers itself too: the motion dial on the home page."_s, u""_s},
    }};
    return rows;
}

const std::array<Fact, 6>& facts()
{
    static const std::array<Fact, 6> rows{{
        Fact{u"PR #317 is open"_s, Source::Signal, u"github webhook"_s, u"tr_h1k2a1"_s},
        Fact{u"6 issues in v1.14, 2 held back"_s, Source::Agent, {}, u"tr_h1k2a4"_s},
        Fact{u"CI green in 2m 03s"_s, Source::Signal, u"ci"_s, u"tr_h1k2b0"_s},
        Fact{u"Deploy of v1.14 started 09:41"_s, Source::System, {}, u"tr_h1k2b3"_s},
        Fact{u"Renamed release to v1.14"_s, Source::You, {}, u"tr_h1k2b7"_s},
        Fact{u"Mirel says the export works again"_s, Source::Signal, u"whatsapp"_s, u"tr_h1k2c1"_s},
    }};
    return rows;
}

Words words()
{
    static const Words words{
        u"a signal is relayed. an agent is accountable."_s,
        u"What an agent wants to say"_s,
        u"What Talo sees"_s,
        u"Claude"_s,
        u"the question survives. the essay becomes a link."_s,
        u"12 events \u00B7 four origins \u00B7 one PR from opened to \u201Cthanks\u201D"_s,
        u"Nothing on the wire yet."_s,
    };
    return words;
}

} // namespace ormsel::provenance
