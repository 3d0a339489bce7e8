#include "Guidemark/chapters/voice/voice.h"

#include "Guidemark/shell/kit/digitcounter.h"
#include "OrmselUI/controls/segmented.h"
#include "OrmselUI/text/fonts.h"
#include "OrmselUI/design/tokens.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ormsel::voice {

int wordCount(QStringView text)
{
    // Every white space lies in the Basic Multilingual Plane, and no half of
    // a surrogate pair is one, so the text can be read unit by unit.
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

QString verdict(int words)
{
    if (words <= 0)
        return u"Say something."_s;
    if (words <= 12)
        return u"Lands."_s;
    if (words < kTooLong)
        return u"Fine. Could be two sentences."_s;
    return u"Cut it. Nobody breathes that long."_s;
}

double barFraction(int words)
{
    return std::clamp(double(words) / kFullBar, 0.0, 1.0);
}

QRgb barColor(int words)
{
    return words < kTooLong ? tokens::ink : tokens::error;
}

QStringList lines(Lang lang)
{
    QStringList shown;
    for (const Bilingual& row : voice::bilingual())
        shown << (lang == Lang::He ? row.hebrew : row.english);
    return shown;
}

const TierRow& tierRow(Tier tier)
{
    const auto& rows = tiers();
    return *std::find_if(rows.begin(), rows.end(), [tier](const TierRow& row) { return row.tier == tier; });
}

TierButton tierButton(Tier tier, bool selected)
{
    if (!selected)
        return {tokens::soft, tokens::ink, tokens::slate};
    // White at 80 %.
    const QRgb rule = qRgba(255, 255, 255, 204);
    return {tier == Tier::Failure ? tokens::error : tokens::ink, tokens::white, rule};
}

TierCard tierCard(Tier tier)
{
    const QString& sample = tierRow(tier).sample;
    switch (tier) {
    case Tier::Low: return {sample, tokens::rose, tokens::ink, QFont::Medium, -1};
    case Tier::Decision:
    case Tier::Failure: return {sample, tokens::soft, tokens::ink, QFont::DemiBold, 0};
    case Tier::Incident: return {sample, tokens::ink, tokens::white, QFont::DemiBold, 0};
    }
    return {sample, tokens::soft, tokens::ink, QFont::DemiBold, 0};
}

// ---- Chapter --------------------------------------------------------------------

Chapter::Chapter(QObject* parent)
    : QObject(parent), m_tiles(new RowModel("tile", this)), m_tiers(new RowModel("tier", this))
{
    showTiles();
    showTiers();
}

void Chapter::showTiles()
{
    QList<Tile> rows;
    for (int position = 0; position < int(voice::pairs().size()); ++position) {
        const PlainWords& pair = voice::pairs()[std::size_t(position)];
        rows << Tile{pair.corporate, pair.plain, isFlipped(position)};
    }
    m_tiles->setRows(rows);
}

void Chapter::showTiers()
{
    QList<TierRow> rows(voice::tiers().begin(), voice::tiers().end());
    for (TierRow& row : rows)
        row.selected = row.tier == m_tier;
    m_tiers->setRows(rows);
}

QList<bool> Chapter::flippedForQml() const
{
    QList<bool> shown;
    for (int position = 0; position < int(voice::pairs().size()); ++position)
        shown << isFlipped(position);
    return shown;
}

void Chapter::flip(int position)
{
    if (position < 0 || position >= int(voice::pairs().size()))
        return;
    if (!m_flipped.remove(position))
        m_flipped.insert(position);
    showTiles();
    emit flippedChanged();
}

void Chapter::setSample(const QString& sample)
{
    if (sample == m_sample)
        return;
    m_sample = sample;
    emit sampleChanged();
    const int count = wordCount(m_sample);
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

QStringList Chapter::countDigits() const
{
    return digits(m_count);
}

double Chapter::digitCell()
{
    // The count's number: sans 22 bold, no tracking.
    return ormsel::digitCell(Fonts::oSans(22, QFont::Bold), 0);
}

void Chapter::setLang(Lang lang)
{
    if (lang == m_lang)
        return;
    m_lang = lang;
    emit langChanged();
}

QVariantList Chapter::languages()
{
    QList<SegmentOption> options;
    for (Lang lang : {Lang::En, Lang::He})
        options << SegmentOption{QVariant::fromValue(lang), voice::langLabels()[std::size_t(lang)]};
    return rowsForQml(options);
}

void Chapter::setTier(Tier tier)
{
    if (tier == m_tier)
        return;
    m_tier = tier;
    showTiers();
    emit tierChanged();
}

ChapterText Chapter::text()
{
    static const ChapterText text{
        u"Like a smart friend"_s,
        u"who ships."_s,
        u"Short lines that land. Words a person would say out loud. The same character in Hebrew and English. And the "
        u"higher the stakes, the less it performs."_s,
        u"18-envelope"_s,
        u"Say it plainly."_s,
        u"Direct. Witty. Confident. Human. Technical when needed. Never boring. Always respectful. Written to Talo."_s,
    };
    return text;
}

Sections Chapter::sections()
{
    static const Sections sections{
        SectionHead{u"01"_s, u"Vocabulary. Click a word we don\u2019t say."_s,
                u"Corporate words are not banned because they are corporate. They are banned because they mean less "
                u"than the plain word."_s},
        SectionHead{u"02"_s, u"Sentence length is a design decision."_s,
                u"One idea per sentence. About twelve words. Twenty is the ceiling. Paste anything and see."_s},
        // The left-to-right mark first: a line whose first strong letter is
        // Hebrew is laid out right to left, and its period would end up at the
        // far left.
        SectionHead{u"03"_s, u"\u200E\u05E2\u05D1\u05E8\u05D9\u05EA \u05D5-English. Same person."_s,
                u"Hebrew is not a translation of the English. It is the same character speaking Hebrew. Flip it and "
                u"read the direction change too."_s},
        SectionHead{u"04"_s, u"Same personality. Different stakes."_s,
                u"The one event, worded four ways. Step up the stakes and watch the personality step back."_s},
    };
    return sections;
}

const std::array<PlainWords, 8>& pairs()
{
    static const std::array<PlainWords, 8> rows{{
        PlainWords{u"Leverage"_s, u"Use"_s},
        PlainWords{u"Solution"_s, u"The thing it does"_s},
        PlainWords{u"Seamless"_s, u"Works"_s},
        PlainWords{u"Empower"_s, u"Let you"_s},
        PlainWords{u"Degraded performance"_s, u"Broken"_s},
        PlainWords{u"Reach out"_s, u"Write to us"_s},
        PlainWords{u"Best-in-class"_s, u"(nothing. show it.)"_s},
        PlainWords{u"Oopsie!"_s, u"That wasn\u2019t supposed to happen."_s},
    }};
    return rows;
}

Say ours()
{
    static const Say row{u"The same idea, ours"_s, u"We make software for organisations with actual work to do."_s};
    return row;
}

const std::array<Rule, 4>& hebrewRules()
{
    static const std::array<Rule, 4> rows{{
        Rule{u"Written to Talo in the second person, masculine, because we know who he is. Unknown users get phrasing "
             u"that avoids gendered verbs where Hebrew allows it."_s,
             u""_s},
        Rule{u"No transliterated startup slang. \u201Cדיפלוי\u201D is fine because it is the word. \u201Cלאמפאוור\u201D is "
             u"not a word."_s,
             u""_s},
        Rule{u"Same dryness, shorter sentences. Hebrew carries the smirk in word order, not in adjectives."_s, u""_s},
        Rule{u"Numbers, versions and codes stay Latin and left-to-right inside the RTL line. The layout direction "
             u"environment does the rest."_s,
             u""_s},
    }};
    return rows;
}

const std::array<Bilingual, 4>& bilingual()
{
    static const std::array<Bilingual, 4> rows{{
        Bilingual{u"Talo, v1.14 is ready for your call."_s, u"טאלו, גרסה 1.14 מחכה להחלטה שלך."_s},
        Bilingual{u"Something broke. We know what. Fixing it now."_s, u"משהו נשבר. אנחנו יודעים מה. מתקנים עכשיו."_s},
        Bilingual{u"Nothing needs you right now. Enjoy the suspicious calm."_s,
                  u"שום דבר לא צריך אותך כרגע. תיהנה מהשקט החשוד."_s},
        Bilingual{u"The price is right there. Revolutionary, we know."_s, u"המחיר כתוב כאן. מהפכני, אנחנו יודעים."_s},
    }};
    return rows;
}

const std::array<TierRow, 4>& tiers()
{
    static const std::array<TierRow, 4> rows{{
        TierRow{Tier::Low, u"Low stakes"_s, u"Most personality. Empty states, loading, success, tiny nudges."_s,
                u"Export done. 3,118 rows. Told you it\u2019d resume."_s},
        TierRow{Tier::Decision, u"A decision"_s,
                u"Crisp. Explain the tradeoff. One dry line at most, and only after the facts."_s,
                u"Export resumes from row 1,204 or restarts from zero. Resume is faster; restart is cleaner. Your call."_s},
        TierRow{Tier::Failure, u"A failure"_s,
                u"What broke, what it cost, what happens next. The joke waits until it works."_s,
                u"Export stopped at row 1,204. The file was not written. Retry resumes from 1,204."_s},
        TierRow{Tier::Incident, u"An incident"_s, u"Zero performance. Facts, ownership, timestamps, next update."_s,
                u"Export service returning 502 since 09:41. Owner: Codex KN. Next update 09:56."_s},
    }};
    return rows;
}

const std::array<QString, 2>& langLabels()
{
    static const std::array<QString, 2> rows{u"English"_s, u"עברית"_s};
    return rows;
}

} // namespace ormsel::voice
