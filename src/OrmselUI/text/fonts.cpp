#include "OrmselUI/text/fonts.h"

#include "OrmselCore/room.h"
#include "OrmselCore/text.h"
#include "OrmselUI/platform/bundle.h"
#include "OrmselUI/design/tokens.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <unistd.h>

namespace ormsel {

namespace {

TypeStep sansStep(const char16_t* name, double size, int weight, double tracking, double lineSpacing)
{
    TypeStep step;
    step.name = QString::fromUtf16(name);
    step.size = size;
    step.weight = weight;
    step.tracking = tracking;
    step.lineSpacing = lineSpacing;
    step.color = Tokens::ink();
    return step;
}

} // namespace

QList<TypeStep> typeScale()
{
    TypeStep label = sansStep(u"label", 11, QFont::Bold, 1.65, 0);
    label.upper = true;
    TypeStep mono;
    mono.name = QStringLiteral("mono");
    mono.face = QStringLiteral("mono");
    mono.size = 12;
    mono.color = Tokens::slate();
    return {
        sansStep(u"display", 96, QFont::Bold, -5.28, -4),
        sansStep(u"title", 48, QFont::Bold, -1.68, 0),
        sansStep(u"heading", 28, QFont::Bold, -0.84, 0),
        sansStep(u"lead", 22, QFont::Medium, -0.22, 4),
        sansStep(u"body", 17, QFont::Normal, 0, 5),
        sansStep(u"small", 14, QFont::Normal, 0, 3),
        label,
        mono,
    };
}

TypeStep typeStep(QStringView name)
{
    if (!name.isEmpty()) {
        for (const TypeStep& step : typeScale()) {
            if (step.name == name)
                return step;
        }
        qWarning("OText: no type step called \"%s\"; using plain sans", qUtf8Printable(name.toString()));
    }
    return sansStep(u"", 17, QFont::Normal, 0, 0);
}

TypeStep typeStep(TypeStyle style)
{
    // The styles follow the scale's order, after None.
    if (style == TypeStyle::None)
        return sansStep(u"", 17, QFont::Normal, 0, 0);
    return typeScale().at(qsizetype(style) - 1);
}

FontRegistry::Host FontRegistry::systemHost()
{
    return {
        [](const QString& file) { QFontDatabase::addApplicationFont(file); },
        [] { return QFontDatabase::families(); },
        [](QByteArrayView bytes) {
            std::fflush(stderr);
            // One write, so the four lines never interleave with another writer's.
            [[maybe_unused]] const auto written = ::write(STDERR_FILENO, bytes.data(), size_t(bytes.size()));
        },
    };
}

QByteArray FontRegistry::warning()
{
    return QStringLiteral(
               "OrmselUI: Google Sans is not present, so text renders in the system face.\n"
               "  That is expected in any app but Guidemark itself: the font files belong to their\n"
               "  makers and are not redistributed with this package. To see the real face, run\n"
               "  scripts/fetch-fonts from the Guidemark repository and copy what it brings into Resources/fonts.")
        .toUtf8();
}

bool FontRegistry::run(const QStringList& files)
{
    if (m_done)
        return m_hasSans;
    m_done = true;
    for (const QString& file : files)
        m_host.add(file);
    m_hasSans = m_host.families().contains(Fonts::sans());
    if (!m_hasSans)
        m_host.write(warning());
    return m_hasSans;
}

void Fonts::registerFonts()
{
    static FontRegistry registry;
    setHasSans(registry.run(Bundle::module().files(Bundle::fonts, u"ttf")));
}

QString Fonts::sansFamily()
{
    return s_hasSans ? sans() : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QStringList Fonts::withEmoji(const QString& family)
{
    // Left to fontconfig, an emoji goes to the first face that has its base
    // character, often a monochrome one, and a sequence splits across faces.
    if (family == emoji())
        return {family};
    return {family, emoji()};
}

QTextCharFormat Fonts::emojiFormat()
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{emoji()});
    format.setFontStyleStrategy(QFont::NoFontMerging);
    return format;
}

QList<QTextLayout::FormatRange> Fonts::emojiFormats(QStringView shown)
{
    QList<QTextLayout::FormatRange> formats;
    for (const text::Span& span : text::presentationSequences(shown))
        formats.append({int(span.start), int(span.length), emojiFormat()});
    return formats;
}

namespace {

// A face is set in whole pixels, from 1 to far beyond any size the book shows;
// a size from layout may be NaN or run past what an int holds.
inline constexpr double kMostPixels = 1 << 16;

QFont face(const QString& family, double size, int weight)
{
    QFont font;
    font.setFamilies(Fonts::withEmoji(family));
    font.setPixelSize(qRound(std::clamp(finiteRoom(size), 1.0, kMostPixels)));
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace

double Fonts::naturalWidth(const QFont& font, const QString& text)
{
    // Laid out as Qt Quick lays out plain text: line breaks as line
    // separators, design metrics, no wrapping.
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::numeric_limits<qreal>::max() / 4);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

QList<QFont> Fonts::everydayFaces()
{
    return {oSans(17), oSans(17, QFont::Bold), oMono(12), oMono(12, QFont::DemiBold), oHand(26), oWordmark(20),
            QGuiApplication::font()};
}

void Fonts::ready(const QFont& font)
{
    // Laying a word out is what loads them.
    naturalWidth(font, QStringLiteral("Ormsel"));
}

QFont Fonts::oSans(double size, int weight)
{
    return face(sansFamily(), size, weight);
}

QFont Fonts::oMono(double size, int weight)
{
    return face(mono(), size, weight);
}

QFont Fonts::oHand(double size)
{
    return face(hand(), size, QFont::Normal);
}

QFont Fonts::oWordmark(double size)
{
    return face(wordmark(), size, QFont::Normal);
}

} // namespace ormsel
