#include "Guidemark/chapters/type/type.h"

#include "OrmselCore/room.h"
#include "OrmselUI/fonts.h"
#include "OrmselUI/tokens.h"

#include <QFontMetricsF>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ormsel::type {

QString missingSansWarning(bool hasSans)
{
    if (hasSans)
        return {};
    return u"Google Sans is not installed in this build. Run scripts/fetch-fonts, then build again. "
           u"The system face is standing in."_s;
}

const std::array<Face, 3>& faces()
{
    static const std::array<Face, 3> panels{
        Face{u"Google Sans \u00B7 meaning", u"sans", 24, QFont::Medium, tokens::ink, u"400 \u00B7 500 \u00B7 600 \u00B7 700"},
        Face{u"Square Peg \u00B7 notes", u"hand", 34, QFont::Normal, tokens::magma, u"one weight \u00B7 never information"},
        Face{u"JetBrains Mono \u00B7 data", u"mono", 16, QFont::Normal, tokens::ink,
             u"timestamps \u00B7 codes \u00B7 diffs \u00B7 traces"},
    };
    return panels;
}

QString weightNumber(int weight)
{
    switch (weight) {
    case QFont::Bold: return u"700"_s;
    case QFont::DemiBold: return u"600"_s;
    case QFont::Medium: return u"500"_s;
    default: return u"400"_s;
    }
}

QString meta(const Step& step)
{
    return QString::number(qRound(step.size)) + u"pt \u00B7 "_s + weightNumber(step.weight);
}

Sample sample(const Step& step)
{
    if (step.name == u"Label") {
        const TypeStep label = typeStep(u"label");
        return {u"Written to Talo"_s, label.size, label.weight, label.tracking, label.upper};
    }
    const double tracking = step.size >= 28 ? step.size * -0.035 : 0;
    return {u"Build useful things."_s, step.size, step.weight, tracking, false};
}

double lineWidth(const Sample& sample, double size, double tracking)
{
    QFont font = Fonts::oSans(size, sample.weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return QFontMetricsF(font).horizontalAdvance(sample.upper ? sample.text.toUpper() : sample.text);
}

LineFit fit(const Sample& sample, double available)
{
    const auto at = [&](double size) {
        const double scale = size / sample.size;
        return LineFit{size, sample.tracking * scale, scale, false};
    };
    const auto width = [&](const LineFit& f) { return lineWidth(sample, f.size, f.tracking); };

    available = finiteRoom(available);
    const double full = lineWidth(sample, sample.size, sample.tracking);
    if (full <= available)
        return at(sample.size);

    // Width follows the size closely but not exactly (hinting, whole-point
    // sizes), so the proportional guess can land either side of the largest
    // size that fits: step up while the next size fits, down while this one
    // does not.
    const double least = std::ceil(sample.size * kLeastScale);
    double size = std::clamp(std::floor(sample.size * available / full), least, sample.size);
    LineFit f = at(size);
    while (size + 1 < sample.size && width(at(size + 1)) <= available)
        f = at(++size);
    while (size > least && width(f) > available)
        f = at(--size);
    f.cut = width(f) > available;
    return f;
}

const std::array<Lockup, 3>& lockups()
{
    static const std::array<Lockup, 3> tiles{
        Lockup{tokens::white, tokens::ink},
        Lockup{tokens::ink, tokens::white},
        Lockup{tokens::magma, tokens::white},
    };
    return tiles;
}

double Lockup::border() const
{
    return background == tokens::white ? 1.5 : 0;
}

QList<double> drawTilts(Random& random)
{
    QList<double> tilts;
    for (std::size_t i = 0; i < kYes.size(); ++i)
        tilts << random.closed(kTiltLeast, kTiltMost);
    return tilts;
}

// ---- Chapter -------------------------------------------------------------------------

Chapter::Chapter(QObject* parent) : StoreChapter(parent) {}

void Chapter::componentComplete()
{
    redraw();
}

void Chapter::setSpecimen(const QString& specimen)
{
    if (specimen == m_specimen)
        return;
    m_specimen = specimen;
    emit specimenChanged();
    redraw();
}

QString Chapter::warning()
{
    return missingSansWarning(Fonts::hasSans());
}

QVariantList Chapter::ramp()
{
    QVariantList rows;
    for (const Step& step : kRamp)
        rows << QVariant::fromValue(RampRow{step.name.toString(), meta(step), step.use.toString(), sample(step)});
    return rows;
}

LineFit Chapter::fitRow(int row, double available)
{
    if (row < 0 || row >= int(kRamp.size()))
        return {};
    return fit(sample(kRamp[std::size_t(row)]), available);
}

QStringList Chapter::yes()
{
    return textsForQml(kYes);
}

QStringList Chapter::never()
{
    return textsForQml(kNever);
}

void Chapter::redraw()
{
    m_tilts = drawTilts(*services().random);
    emit tiltsChanged();
}

} // namespace ormsel::type
