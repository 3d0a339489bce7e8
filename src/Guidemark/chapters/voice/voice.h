#pragma once

// Chapter 04, Voice: how the company writes. Corporate words that turn into
// plain ones, a meter that counts the words of any text and judges its
// length, the same lines in English and Hebrew, and one export worded at
// four levels of stakes. The content tables, the rules and the state of one
// visit live here; Voice.qml lays them out.

#include "Guidemark/shell/kit/chapters.h"
#include "Guidemark/shell/kit/rowmodel.h"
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

// ---- section 01: vocabulary ---------------------------------------------------

// A word we avoid, and what we say instead.
const std::array<PlainWords, 8>& pairs();

// A tile of the vocabulary: its pair, and whether it shows the plain word.
struct Tile {
    Q_GADGET
    QML_VALUE_TYPE(voiceTile)
    Q_PROPERTY(QString corporate MEMBER corporate CONSTANT)
    Q_PROPERTY(QString plain MEMBER plain CONSTANT)
    Q_PROPERTY(bool flipped MEMBER flipped CONSTANT)

public:
    QString corporate;
    QString plain;
    bool flipped = false;

    friend bool operator==(const Tile&, const Tile&) = default;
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
Say ours();

// ---- section 03: English and Hebrew ------------------------------------------

inline namespace LangWords {
Q_NAMESPACE
QML_NAMED_ELEMENT(Lang)
enum class Lang { En, He };
Q_ENUM_NS(Lang)
}

struct Bilingual {
    QString english;
    QString hebrew;
};
const std::array<Bilingual, 4>& bilingual();

// The four lines in `lang`, in table order.
QStringList lines(Lang lang);

// The segmented control's label of each language, in order.
const std::array<QString, 2>& langLabels();

const std::array<Rule, 4>& hebrewRules();

// ---- section 04: the stakes ----------------------------------------------------

// The chapter's own levels, not the store's stakes.
inline namespace TierWords {
Q_NAMESPACE
QML_NAMED_ELEMENT(Tier)
enum class Tier { Low, Decision, Failure, Incident };
Q_ENUM_NS(Tier)
}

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

struct TierRow {
    Q_GADGET
    QML_VALUE_TYPE(voiceTier)
    Q_PROPERTY(ormsel::voice::TierWords::Tier value MEMBER tier CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString rule MEMBER rule CONSTANT)
    Q_PROPERTY(QString sample MEMBER sample CONSTANT)
    Q_PROPERTY(ormsel::voice::TierButton look READ look CONSTANT)

public:
    Tier tier;
    QString title;
    QString rule;
    QString sample;
    // Whether the tier is the one picked, which paints its button.
    bool selected = false;

    TierButton look() const { return tierButton(tier, selected); }
    friend bool operator==(const TierRow&, const TierRow&) = default;
};
const std::array<TierRow, 4>& tiers();

// The first row of the table for `tier`.
const TierRow& tierRow(Tier tier);


// The card that says the export at the selected level: the low card leans,
// the incident card is ink.
struct TierCard {
    Q_GADGET
    QML_VALUE_TYPE(tierCard)
    Q_PROPERTY(QString sample MEMBER sample CONSTANT)
    Q_PROPERTY(QColor background READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor text READ textColor CONSTANT)
    Q_PROPERTY(int weight MEMBER weight CONSTANT)
    Q_PROPERTY(double rotation MEMBER rotation CONSTANT)

public:
    QString sample;
    QRgb background;
    QRgb text;
    int weight; // QFont::Weight
    double rotation;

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

    // The pairs as `tile` rows, each flipped while it shows its plain word.
    Q_PROPERTY(ormsel::RowModel* tiles READ tiles CONSTANT)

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
    // The tiers as `tier` rows, the one picked selected.
    Q_PROPERTY(ormsel::RowModel* tiers READ tiersForQml CONSTANT)
    Q_PROPERTY(ormsel::voice::TierCard card READ card NOTIFY tierChanged)
    Q_PROPERTY(QString cardLabel READ cardLabel CONSTANT)

public:
    explicit Chapter(QObject* parent = nullptr);

    static ChapterText text();
    static Sections sections();

    RowModel* tiles() const { return m_tiles; }
    bool isFlipped(int position) const { return m_flipped.contains(position); }
    // One per pair, in order.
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
    static Say ours() { return voice::ours(); }

    Lang lang() const { return m_lang; }
    void setLang(Lang lang);
    static QVariantList languages();
    bool rightToLeft() const { return m_lang == Lang::He; }
    QStringList currentLines() const { return lines(m_lang); }
    static QVariantList hebrewRules() { return rowsForQml(voice::hebrewRules()); }

    Tier tier() const { return m_tier; }
    void setTier(Tier tier);
    RowModel* tiersForQml() const { return m_tiers; }
    TierCard card() const { return tierCard(m_tier); }
    static QString cardLabel() { return kCardLabel.toString(); }

signals:
    void flippedChanged();
    void sampleChanged();
    void countChanged();
    void langChanged();
    void tierChanged();

private:
    void showTiles();
    void showTiers();

    RowModel* m_tiles;
    RowModel* m_tiers;
    QSet<int> m_flipped;
    QString m_sample = kSample.toString();
    int m_count = wordCount(kSample);
    Lang m_lang = Lang::En;
    Tier m_tier = Tier::Low;
};

} // namespace ormsel::voice
