#pragma once

// Chapter 04, Voice: how the company writes. Corporate words that turn into
// plain ones, a meter that counts the words of any text and judges its
// length, the same lines in English and Hebrew, and one export worded at
// four levels of stakes. The content tables, the rules and the state of one
// visit live here; Voice.qml lays them out.

#include "Guidemark/shell/chapters.h"
#include "OrmselCore/vocabulary.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QRgb>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <array>
#include <optional>

namespace ormsel::voice {

// ---- the page ---------------------------------------------------------------

inline constexpr ChapterText kText{
    u"Like a smart friend",
    u"who ships.",
    u"Short lines that land. Words a person would say out loud. The same character in Hebrew and English. And the "
    u"higher the stakes, the less it performs.",
    u"18-envelope",
    u"Say it plainly.",
    u"Direct. Witty. Confident. Human. Technical when needed. Never boring. Always respectful. Written to Talo.",
};

struct Sections {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::SectionHead vocabulary MEMBER vocabulary CONSTANT)
    Q_PROPERTY(ormsel::SectionHead meter MEMBER meter CONSTANT)
    Q_PROPERTY(ormsel::SectionHead bilingual MEMBER bilingual CONSTANT)
    Q_PROPERTY(ormsel::SectionHead stakes MEMBER stakes CONSTANT)

public:
    SectionHead vocabulary;
    SectionHead meter;
    SectionHead bilingual;
    SectionHead stakes;
};
inline constexpr Sections kSections{
    SectionHead{u"01", u"Vocabulary. Click a word we don\u2019t say.",
            u"Corporate words are not banned because they are corporate. They are banned because they mean less "
            u"than the plain word."},
    SectionHead{u"02", u"Sentence length is a design decision.",
            u"One idea per sentence. About twelve words. Twenty is the ceiling. Paste anything and see."},
    // The left-to-right mark first: a line whose first strong letter is
    // Hebrew is laid out right to left, and its period would end up at the
    // far left.
    SectionHead{u"03", u"\u200E\u05E2\u05D1\u05E8\u05D9\u05EA \u05D5-English. Same person.",
            u"Hebrew is not a translation of the English. It is the same character speaking Hebrew. Flip it and "
            u"read the direction change too."},
    SectionHead{u"04", u"Same personality. Different stakes.",
            u"The one event, worded four ways. Step up the stakes and watch the personality step back."},
};

// ---- section 01: vocabulary ---------------------------------------------------

// A word we avoid, and what we say instead.
inline constexpr std::array kPairs{
    PlainWords{u"Leverage", u"Use"},
    PlainWords{u"Solution", u"The thing it does"},
    PlainWords{u"Seamless", u"Works"},
    PlainWords{u"Empower", u"Let you"},
    PlainWords{u"Degraded performance", u"Broken"},
    PlainWords{u"Reach out", u"Write to us"},
    PlainWords{u"Best-in-class", u"(nothing. show it.)"},
    PlainWords{u"Oopsie!", u"That wasn\u2019t supposed to happen."},
};

// ---- section 02: the sentence meter ------------------------------------------

inline constexpr QStringView kSample =
    u"Ormsel is a company that has been built in order to provide organisations with an innovative and "
    u"comprehensive suite of software solutions which are designed to empower teams.";

// The pieces left when `text` is split at every white space (blanks, tabs,
// line breaks, the other Unicode spaces), empty pieces dropped. Punctuation
// and hyphens stay inside their word.
int wordCount(QStringView text);

// The meter's judgement of a text of `words` words.
QString verdict(int words);

// How far the bar reaches along its track, 0 to 1: full from 30 words on.
inline constexpr int kFullBar = 30;
double barFraction(int words);

// From this many words on the bar turns to the error colour.
inline constexpr int kTooLong = 21;
QRgb barColor(int words);

// After the count, whatever it is: "1 words" too.
inline constexpr QStringView kWordsSuffix = u" words";

// The same idea, said our way, under the meter.
inline constexpr Say kOurs{u"The same idea, ours", u"We make software for organisations with actual work to do."};

// ---- section 03: English and Hebrew ------------------------------------------

inline namespace LangWords {
Q_NAMESPACE
QML_NAMED_ELEMENT(Lang)
enum class Lang { En, He };
Q_ENUM_NS(Lang)
}

struct Bilingual {
    QStringView english;
    QStringView hebrew;
};
inline constexpr std::array kBilingual{
    Bilingual{u"Talo, v1.14 is ready for your call.", u"טאלו, גרסה 1.14 מחכה להחלטה שלך."},
    Bilingual{u"Something broke. We know what. Fixing it now.", u"משהו נשבר. אנחנו יודעים מה. מתקנים עכשיו."},
    Bilingual{u"Nothing needs you right now. Enjoy the suspicious calm.",
              u"שום דבר לא צריך אותך כרגע. תיהנה מהשקט החשוד."},
    Bilingual{u"The price is right there. Revolutionary, we know.", u"המחיר כתוב כאן. מהפכני, אנחנו יודעים."},
};

// The four lines in `lang`, in table order.
QStringList lines(Lang lang);

// The segmented control's label of each language, in order.
inline constexpr std::array<QStringView, 2> kLangLabels{u"English", u"עברית"};

inline constexpr std::array kHebrewRules{
    Rule{u"Written to Talo in the second person, masculine, because we know who he is. Unknown users get phrasing "
         u"that avoids gendered verbs where Hebrew allows it.",
         u""},
    Rule{u"No transliterated startup slang. \u201Cדיפלוי\u201D is fine because it is the word. \u201Cלאמפאוור\u201D is "
         u"not a word.",
         u""},
    Rule{u"Same dryness, shorter sentences. Hebrew carries the smirk in word order, not in adjectives.", u""},
    Rule{u"Numbers, versions and codes stay Latin and left-to-right inside the RTL line. The layout direction "
         u"environment does the rest.",
         u""},
};

// ---- section 04: the stakes ----------------------------------------------------

// The chapter's own levels, not the store's stakes.
inline namespace TierWords {
Q_NAMESPACE
QML_NAMED_ELEMENT(Tier)
enum class Tier { Low, Decision, Failure, Incident };
Q_ENUM_NS(Tier)
}

struct TierRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(ormsel::voice::TierWords::Tier value MEMBER tier CONSTANT)
    Q_PROPERTY(QString title READ titleText CONSTANT)
    Q_PROPERTY(QString rule READ ruleText CONSTANT)
    Q_PROPERTY(QString sample READ sampleText CONSTANT)

public:
    Tier tier;
    QStringView title;
    QStringView rule;
    QStringView sample;

    QString titleText() const { return title.toString(); }
    QString ruleText() const { return rule.toString(); }
    QString sampleText() const { return sample.toString(); }
};
inline constexpr std::array kTiers{
    TierRow{Tier::Low, u"Low stakes", u"Most personality. Empty states, loading, success, tiny nudges.",
            u"Export done. 3,118 rows. Told you it\u2019d resume."},
    TierRow{Tier::Decision, u"A decision",
            u"Crisp. Explain the tradeoff. One dry line at most, and only after the facts.",
            u"Export resumes from row 1,204 or restarts from zero. Resume is faster; restart is cleaner. Your call."},
    TierRow{Tier::Failure, u"A failure",
            u"What broke, what it cost, what happens next. The joke waits until it works.",
            u"Export stopped at row 1,204. The file was not written. Retry resumes from 1,204."},
    TierRow{Tier::Incident, u"An incident", u"Zero performance. Facts, ownership, timestamps, next update.",
            u"Export service returning 502 since 09:41. Owner: Codex KN. Next update 09:56."},
};

// The first row of the table for `tier`.
const TierRow& tierRow(Tier tier);

// How a tier's button is painted: selected in ink (the failure in the error
// colour) with white words, otherwise soft with ink and slate.
struct TierButton {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor background READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor title READ titleColor CONSTANT)
    Q_PROPERTY(QColor rule READ ruleColor CONSTANT)

public:
    QRgb background;
    QRgb title;
    QRgb rule; // may carry an opacity

    QColor backgroundColor() const { return QColor::fromRgba(background); }
    QColor titleColor() const { return QColor::fromRgba(title); }
    QColor ruleColor() const { return QColor::fromRgba(rule); }

    friend bool operator==(const TierButton&, const TierButton&) = default;
};
TierButton tierButton(Tier tier, bool selected);

// The card that says the export at the selected level: the low card leans,
// the incident card is ink.
struct TierCard {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString sample READ sampleText CONSTANT)
    Q_PROPERTY(QColor background READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor text READ textColor CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(double rotation MEMBER rotation CONSTANT)

public:
    QStringView sample;
    QRgb background;
    QRgb text;
    int weight; // QFont::Weight
    double rotation;

    QString sampleText() const { return sample.toString(); }
    QColor backgroundColor() const { return QColor::fromRgb(background); }
    QColor textColor() const { return QColor::fromRgb(text); }

    friend bool operator==(const TierCard&, const TierCard&) = default;
};
TierCard tierCard(Tier tier);

inline constexpr QStringView kCardLabel = u"The export, said at this level";

// ---- for QML -------------------------------------------------------------------

// One visit to the chapter: which tiles show their plain word, the text the
// meter measures, the language of the lines and the selected tier. A new
// visit starts with nothing flipped, the sample text, English and low.
class Chapter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VoiceChapter)

    Q_PROPERTY(ormsel::ChapterText text READ text CONSTANT)
    Q_PROPERTY(ormsel::voice::Sections sections READ sections CONSTANT)

    Q_PROPERTY(QVariantList pairs READ pairs CONSTANT)
    // One per pair, in order.
    Q_PROPERTY(QList<bool> flipped READ flippedForQml NOTIFY flippedChanged)

    Q_PROPERTY(QString sample READ sample WRITE setSample NOTIFY sampleChanged)
    // What the meter shows; they change only when the count does.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The count's characters, one per fixed-width cell, and that cell's width.
    Q_PROPERTY(QStringList countDigits READ countDigits NOTIFY countChanged)
    Q_PROPERTY(double digitCell READ digitCell CONSTANT)
    Q_PROPERTY(QString countSuffix READ countSuffix CONSTANT)
    Q_PROPERTY(double barFraction READ barFraction NOTIFY countChanged)
    Q_PROPERTY(QColor barColor READ barColor NOTIFY countChanged)
    Q_PROPERTY(QString verdict READ verdict NOTIFY countChanged)
    Q_PROPERTY(ormsel::Say ours READ ours CONSTANT)

    Q_PROPERTY(ormsel::voice::LangWords::Lang lang READ lang WRITE setLang NOTIFY langChanged)
    // [{value, label}, …], as OSegmented takes them.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY langChanged)
    Q_PROPERTY(QStringList lines READ currentLines NOTIFY langChanged)
    // [{title, body}, …], as Rules takes them.
    Q_PROPERTY(QVariantList hebrewRules READ hebrewRules CONSTANT)

    Q_PROPERTY(ormsel::voice::TierWords::Tier tier READ tier WRITE setTier NOTIFY tierChanged)
    Q_PROPERTY(QVariantList tiers READ tiers CONSTANT)
    // One per tier, in order: how its button is painted now.
    Q_PROPERTY(QVariantList tierButtons READ tierButtons NOTIFY tierChanged)
    Q_PROPERTY(ormsel::voice::TierCard card READ card NOTIFY tierChanged)
    Q_PROPERTY(QString cardLabel READ cardLabel CONSTANT)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text() { return kText; }
    static Sections sections() { return kSections; }

    static QVariantList pairs() { return rowsForQml(kPairs); }
    bool isFlipped(int position) const { return m_flipped.contains(position); }
    QList<bool> flippedForQml() const;
    // A tile shows its plain word, or its struck corporate word again.
    Q_INVOKABLE void flip(int position);

    const QString& sample() const { return m_sample; }
    void setSample(const QString& sample);
    int count() const { return m_count; }
    QStringList countDigits() const;
    static double digitCell();
    static QString countSuffix() { return kWordsSuffix.toString(); }
    double barFraction() const { return voice::barFraction(m_count); }
    QColor barColor() const { return QColor::fromRgb(voice::barColor(m_count)); }
    QString verdict() const { return voice::verdict(m_count); }
    static Say ours() { return kOurs; }

    Lang lang() const { return m_lang; }
    void setLang(Lang lang);
    static QVariantList languages();
    bool rightToLeft() const { return m_lang == Lang::He; }
    QStringList currentLines() const { return lines(m_lang); }
    static QVariantList hebrewRules() { return rowsForQml(kHebrewRules); }

    Tier tier() const { return m_tier; }
    void setTier(Tier tier);
    static QVariantList tiers() { return rowsForQml(kTiers); }
    QVariantList tierButtons() const;
    TierCard card() const { return tierCard(m_tier); }
    static QString cardLabel() { return kCardLabel.toString(); }

signals:
    void flippedChanged();
    void sampleChanged();
    void countChanged();
    void langChanged();
    void tierChanged();

private:
    QSet<int> m_flipped;
    QString m_sample = kSample.toString();
    int m_count = wordCount(kSample);
    Lang m_lang = Lang::En;
    Tier m_tier = Tier::Low;
};

} // namespace ormsel::voice
