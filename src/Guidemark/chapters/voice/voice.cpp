#include "Guidemark/chapters/voice/voice.h"

#include "Guidemark/shell/digitcounter.h"
#include "OrmselUI/fonts.h"
#include "OrmselUI/tokens.h"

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
    for (const Bilingual& row : kBilingual)
        shown << (lang == Lang::He ? row.hebrew : row.english).toString();
    return shown;
}

const TierRow& tierRow(Tier tier)
{
    return *std::find_if(kTiers.begin(), kTiers.end(), [tier](const TierRow& row) { return row.tier == tier; });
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
    const QStringView sample = tierRow(tier).sample;
    switch (tier) {
    case Tier::Low: return {sample, tokens::rose, tokens::ink, QFont::Medium, -1};
    case Tier::Decision:
    case Tier::Failure: return {sample, tokens::soft, tokens::ink, QFont::DemiBold, 0};
    case Tier::Incident: return {sample, tokens::ink, tokens::white, QFont::DemiBold, 0};
    }
    return {sample, tokens::soft, tokens::ink, QFont::DemiBold, 0};
}

// ---- Chapter --------------------------------------------------------------------

Chapter::Chapter(QObject* parent) : QObject(parent) {}

QList<bool> Chapter::flippedForQml() const
{
    QList<bool> shown;
    for (int position = 0; position < int(kPairs.size()); ++position)
        shown << isFlipped(position);
    return shown;
}

void Chapter::flip(int position)
{
    if (position < 0 || position >= int(kPairs.size()))
        return;
    if (!m_flipped.remove(position))
        m_flipped.insert(position);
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
    QVariantList options;
    for (Lang lang : {Lang::En, Lang::He})
        options << QVariantMap{{u"value"_s, QVariant::fromValue(lang)},
                               {u"label"_s, kLangLabels[std::size_t(lang)].toString()}};
    return options;
}

void Chapter::setTier(Tier tier)
{
    if (tier == m_tier)
        return;
    m_tier = tier;
    emit tierChanged();
}

QVariantList Chapter::tierButtons() const
{
    QVariantList looks;
    for (const TierRow& row : kTiers)
        looks << QVariant::fromValue(tierButton(row.tier, row.tier == m_tier));
    return looks;
}

} // namespace ormsel::voice
