#pragma once

// Chapter 03, Provenance: six facts, each with the chip that says where it
// came from; a draft cut to the attention budget and previewed as the reader
// would get it; a working day replayed into the book's store, read back from
// its log; and the rules of text that is typed. The content tables and the
// state of one visit live here; Provenance.qml lays them out.

#include "Guidemark/shell/kit/cast.h"
#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/storechapter.h"
#include "OrmselCore/planner.h"
#include "OrmselCore/vocabulary.h"
#include "OrmselUI/store/comm.h"
#include "OrmselUI/store/records.h"

#include <QFont>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::provenance {

// The two agents of the day, the same two as in the communication chapter.
using cast::claude;
using cast::codex;

// ---- the page ---------------------------------------------------------------

// The four sections, by what each holds.
struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead origins MEMBER origins CONSTANT)
    Q_PROPERTY(ormsel::SectionHead tweet MEMBER tweet CONSTANT)
    Q_PROPERTY(ormsel::SectionHead stream MEMBER stream CONSTANT)
    Q_PROPERTY(ormsel::SectionHead typed MEMBER typed CONSTANT)

public:
    SectionHead origins;
    SectionHead tweet;
    SectionHead stream;
    SectionHead typed;
};
// The tweet rule's lede opens with the budget itself, so it is written at
// start-up from `TWEET` rather than in the table.
const Sections& sections();

// ---- section 01: four origins -------------------------------------------------

struct Fact {
    Q_GADGET
    QML_VALUE_TYPE(provenanceFact)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(ormsel::SourceWords::Source source MEMBER source CONSTANT)
    // The chip's label is the source's own word.
    Q_PROPERTY(QString label READ sourceWord CONSTANT)
    // undefined when the fact came by no wire, as the chip expects.
    Q_PROPERTY(QVariant via READ viaForQml CONSTANT)
    Q_PROPERTY(QString trace MEMBER trace CONSTANT)

public:
    QString text;
    Source source;
    QString via; // null for none
    QString trace;

    QString sourceWord() const { return rawValue(source); }
    QVariant viaForQml() const { return via.isNull() ? QVariant() : QVariant(via); }
    friend bool operator==(const Fact&, const Fact&) = default;
};
const std::array<Fact, 6>& facts();

// ---- section 02: the tweet rule -----------------------------------------------

// What an agent wants to say when the page opens: 289 characters, one
// sentence too many.
inline constexpr QStringView kStartDraft =
    u"Claude also edited the release notes while you were typing, and the two versions disagree about whether "
    u"billing changes are mentioned, which matters because the customer-facing changelog is generated from these "
    u"notes and Dode Print reads it every Monday. Keep yours, take theirs, or merge?";

// A draft measured against the budget: the meter under the editor and the
// preview beside it. Every count is in user-perceived characters.
struct Tweet {
    qsizetype count = 0;
    Budgeted cut;

    // Over the budget from its first character past it.
    bool over() const { return count > TWEET; }
    // How much of the bar is filled: 0 for nothing, 1 from the budget on.
    double fill() const;
    // "289 / 280".
    QString counter() const;
    // "9 over", or nothing within the budget.
    QString overText() const;
    // "📎 The rest · 34 chars" whenever the budget cut, even when what it cut
    // off trims to nothing; else nothing.
    QString restLabel() const;
};
Tweet tweet(const QString& draft);

// ---- section 03: a replayed day -------------------------------------------------

// One event of the day and when it arrives, in milliseconds after the press.
struct DayEvent {
    int offset;
    CommEvent event;
};
// The day, in order: one pull request from the moment it opens to a
// customer's thanks, over nine seconds.
QList<DayEvent> day();
// The button stays pressed this long: 0.4 s past the last event.
inline constexpr double kDaySeconds = 9.4;

// "Play A Day", or "Playing…" while a replay runs.
QString playLabel(bool playing);

// Where a line of the log landed and what that put on screen:
// "corner · log → a bubble".
QString landing(const LogLine& line);

// How wide the stream's time column stands: 64 points, or wider where the
// widest time of day that `locale` writes with seconds needs more in `font`
// ("12:59:59 PM" in the mono face at 11).
inline constexpr double kTimeColumn = 64;
double timeColumn(const QLocale& locale, const QFont& font);

// ---- section 04: text that is typed -----------------------------------------------

const std::array<Rule, 5>& rules();

// ---- the page's own words --------------------------------------------------------

// The labels, captions and hand notes the page shows around the demonstrations.
struct Words {
    Q_GADGET
    QML_VALUE_TYPE(provenanceWords)
    Q_PROPERTY(QString relayed MEMBER relayed CONSTANT)
    Q_PROPERTY(QString wants MEMBER wants CONSTANT)
    Q_PROPERTY(QString sees MEMBER sees CONSTANT)
    Q_PROPERTY(QString speaker MEMBER speaker CONSTANT)
    Q_PROPERTY(QString survives MEMBER survives CONSTANT)
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString nothingYet MEMBER nothingYet CONSTANT)

public:
    QString relayed; // the hand note under the four origins
    QString wants;
    QString sees;
    QString speaker; // the name beside Claude's tag
    QString survives; // the hand note beside what Talo sees
    QString day; // what the replayed day holds
    QString nothingYet; // the stream before anything arrived

    friend bool operator==(const Words&, const Words&) = default;
};
Words words();

// ---- for QML ---------------------------------------------------------------------

// The state of one visit: the draft and what the budget makes of it, and
// whether a replay started here is still running. The page makes one when it
// opens, so coming back restores the start draft and an enabled button; the
// day's events belong to the store and keep arriving after the page is gone.
class Chapter : public ormsel::StoreChapter {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProvenanceChapter)
    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::provenance::Words words READ words CONSTANT)
    Q_PROPERTY(ormsel::provenance::Sections sections READ sectionsForQml CONSTANT)
    Q_PROPERTY(QVariantList facts READ facts CONSTANT)
    Q_PROPERTY(QVariantList rules READ rules CONSTANT)
    Q_PROPERTY(ormsel::ActorView claude READ claudeView CONSTANT)
    Q_PROPERTY(int budget READ budget CONSTANT)
    // The time column of the stream, for the reader's locale and the log's face.
    Q_PROPERTY(double timeColumn READ timeColumnForQml CONSTANT)

    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(int count READ count NOTIFY draftChanged)
    Q_PROPERTY(bool over READ over NOTIFY draftChanged)
    Q_PROPERTY(double fill READ fill NOTIFY draftChanged)
    Q_PROPERTY(QString counter READ counter NOTIFY draftChanged)
    Q_PROPERTY(QString overText READ overText NOTIFY draftChanged)
    Q_PROPERTY(QString kept READ kept NOTIFY draftChanged)
    Q_PROPERTY(bool hasRest READ hasRest NOTIFY draftChanged)
    Q_PROPERTY(QString restLabel READ restLabel NOTIFY draftChanged)

    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(QString playLabel READ playLabelText NOTIFY playingChanged)

public:
    explicit Chapter(QObject* parent = nullptr);


    QString draft() const { return m_draft; }
    void setDraft(const QString& draft);
    const Tweet& measured() const { return m_tweet; }
    int count() const { return int(m_tweet.count); }
    bool over() const { return m_tweet.over(); }
    double fill() const { return m_tweet.fill(); }
    QString counter() const { return m_tweet.counter(); }
    QString overText() const { return m_tweet.overText(); }
    QString kept() const { return m_tweet.cut.kept; }
    bool hasRest() const { return m_tweet.cut.rest.has_value(); }
    QString restLabel() const { return m_tweet.restLabel(); }

    bool playing() const { return m_playing; }
    QString playLabelText() const { return playLabel(m_playing); }

    // Play A Day: empties the log (and only the log), then sends the day's
    // events at their offsets from now. One replay at a time per visit.
    Q_INVOKABLE void playDay();
    Q_INVOKABLE static QString landingOf(const ormsel::LogLine& line) { return landing(line); }

    static ChapterText text();
    static Words words() { return provenance::words(); }
    static Sections sectionsForQml() { return sections(); }
    static QVariantList facts() { return rowsForQml(provenance::facts()); }
    static QVariantList rules() { return rowsForQml(provenance::rules()); }
    static ActorView claudeView() { return claude(); }
    static int budget() { return TWEET; }
    static double timeColumnForQml();

signals:
    void draftChanged();
    void playingChanged();

private:
    void setPlaying(bool playing);

    QString m_draft;
    Tweet m_tweet;
    bool m_playing = false;
};

} // namespace ormsel::provenance
