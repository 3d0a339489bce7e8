/*
 * Derives how a speaker's tile looks. Its letters come from the code's grapheme clusters, its
 * metrics from a table keyed by size, and its colours from a table keyed by vendor. `AgentTagLook`
 * caches nothing: its setters only store a value and signal, and every read property recomputes
 * from the current code, vendor and size.
 */
#include "OrmselUI/surfaces/agenttag.h"

#include "OrmselCore/text.h"
#include "OrmselUI/design/tokens.h"

using namespace Qt::StringLiterals;

namespace ormsel {

QString tagLetters(QStringView code)
{
    const QList<qsizetype> bounds = text::graphemeBounds(code);
    QString kept;
    int count = 0;
    // The loop stops once two letter clusters are kept and skips clusters that are not letters.
    // For example, code "a-1b" splits into a, -, 1, b, and only "ab" is kept.
    for (qsizetype i = 0; i + 1 < bounds.size() && count < 2; ++i) {
        const QStringView cluster = code.sliced(bounds[i], bounds[i + 1] - bounds[i]);
        // A cluster is a letter when its base is: "é" written with a combining
        // accent counts, and so does a letter outside the Basic Multilingual Plane.
        const char32_t base = cluster.size() > 1 && cluster[0].isHighSurrogate() && cluster[1].isLowSurrogate()
                                  ? QChar::surrogateToUcs4(cluster[0], cluster[1])
                                  : char32_t(cluster[0].unicode());
        if (QChar::isLetter(base)) {
            kept += cluster;
            ++count;
        }
    }
    // A code with no letters, such as "" or "42", shows two middle dots instead.
    return kept.isEmpty() ? u"\u00B7\u00B7"_s : text::upperLeft(kept, 2);
}

TagMetrics tagMetrics(TagSize size)
{
    switch (size) {
    case TagSize::S: return {11, 0.22, 28, 8};
    case TagSize::M: return {14, 0.28, 36, 10};
    case TagSize::L: return {22, 0.44, 56, 16};
    }
    // Reached only for a value outside the enum; it falls back to the M metrics.
    return {14, 0.28, 36, 10};
}

TagColors tagColors(Vendor vendor)
{
    switch (vendor) {
    case Vendor::Claude: return {Tokens::white(), Tokens::ink(), Qt::transparent, 0};
    case Vendor::Codex: return {Tokens::ink(), Tokens::white(), Tokens::ink(), 2};
    case Vendor::Ormsel: return {Tokens::white(), Tokens::magma(), Qt::transparent, 0};
    case Vendor::Other: return {Tokens::slate(), Tokens::soft(), Tokens::mist(), 1.5};
    }
    // Reached only for a value outside the enum; it falls back to the Other colours.
    return {Tokens::slate(), Tokens::soft(), Tokens::mist(), 1.5};
}

void AgentTagLook::setCode(const QString& code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit codeChanged();
}

void AgentTagLook::setVendor(Vendor vendor)
{
    if (vendor == m_vendor)
        return;
    m_vendor = vendor;
    // Vendor and size share `lookChanged`, so a change to either makes the view reread every
    // colour and metric property.
    emit lookChanged();
}

void AgentTagLook::setSize(Size size)
{
    if (size == m_size)
        return;
    m_size = size;
    emit lookChanged();
}

double AgentTagLook::fontSize() const
{
    return tagMetrics(m_size).fontSize;
}

double AgentTagLook::tracking() const
{
    return tagMetrics(m_size).tracking;
}

double AgentTagLook::tile() const
{
    return tagMetrics(m_size).tile;
}

double AgentTagLook::radius() const
{
    return tagMetrics(m_size).radius;
}

} // namespace ormsel
