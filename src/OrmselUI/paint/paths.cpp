/*
 * Provides QML with icon outlines as SVG path strings: a fixed table of named glyphs looked up by
 * name, a stroke width derived from a font weight, and rounded-rectangle outlines built from
 * coordinates. Paths::symbol combines the lookup and the stroke into one map of path, filled and
 * stroke. askForSmoothOutlines changes the default surface format, so it affects only surfaces
 * created after it runs.
 */
#include "OrmselUI/paint/paths.h"

#include "OrmselCore/room.h"

#include <QQmlInfo>
#include <QSurfaceFormat>

#include <algorithm>
#include <array>

namespace ormsel {

void askForSmoothOutlines()
{
    // Keeps every other setting of the default format and asks only for 4 samples per pixel.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);
}

namespace {

// Each entry holds a name, SVG path data and an optional flag marking the glyph as filled rather
// than stroked; lookup takes the first entry whose name matches.
constexpr std::array kGlyphs{
    Glyph{u"checkmark", u"M2.5 13 L9 19.5 L21.5 4.5"},
    Glyph{u"xmark", u"M5 5 L19 19 M19 5 L5 19"},
    Glyph{u"bolt.fill", u"M14 1.5 L3.5 14 L11 14 L9.5 22.5 L20.5 9.5 L13 9.5 Z", true},
    Glyph{u"pencil", u"M3.5 20.5 L4.5 15.5 L15.5 4.5 Q17 3 18.5 4.5 L19.5 5.5 Q21 7 19.5 8.5 L8.5 19.5 Z M13.5 6.5 L17.5 10.5"},
    Glyph{u"chevron.right", u"M8.5 3.5 L17 12 L8.5 20.5"},
    Glyph{u"arrow.right", u"M3 12 L20.5 12 M13.5 5 L20.5 12 L13.5 19"},
};

QString number(double v)
{
    // Six significant digits keep path strings short: 12.5 stays "12.5".
    return QString::number(v, 'g', 6);
}

} // namespace

std::span<const Glyph> glyphs()
{
    return kGlyphs;
}

const Glyph* glyph(QStringView name)
{
    // Linear search over the table; null when no name matches.
    const auto found = std::find_if(kGlyphs.begin(), kGlyphs.end(), [name](const Glyph& g) { return g.name == name; });
    return found == kGlyphs.end() ? nullptr : &*found;
}

// Weight 700 gives 2.2 + 3 × 0.35 = 3.25; weights are clamped to 100–900, so the width runs from
// 1.15 to 3.95.
double glyphStroke(int weight)
{
    // 2.2 points at regular, 0.35 more for each step of 100 towards black.
    return 2.2 + (std::clamp(weight, 100, 900) - 400) / 100.0 * 0.35;
}

QString roundedRectPath(double x, double y, double w, double h, double r)
{
    // A box narrower than its stroke (or not yet laid out) is drawn as a point.
    w = finiteRoom(w);
    h = finiteRoom(h);
    // The radius is capped at half the shorter side: a 10 by 4 box asked for radius 5 gets 2, so
    // the arcs on opposite sides meet rather than overlap.
    r = std::min(finiteRoom(r), std::min(w, h) / 2);
    // Each corner is a quarter arc of radius r with sweep flag 1, so the outline runs clockwise
    // from the top edge.
    const QString arc = QStringLiteral(" A%1 %1 0 0 1 ").arg(number(r));
    return QStringLiteral("M") + number(x + r) + u' ' + number(y) + QStringLiteral(" L") + number(x + w - r) + u' ' +
           number(y) + arc + number(x + w) + u' ' + number(y + r) + QStringLiteral(" L") + number(x + w) + u' ' +
           number(y + h - r) + arc + number(x + w - r) + u' ' + number(y + h) + QStringLiteral(" L") + number(x + r) +
           u' ' + number(y + h) + arc + number(x) + u' ' + number(y + h - r) + QStringLiteral(" L") + number(x) +
           u' ' + number(y + r) + arc + number(x + r) + u' ' + number(y) + QStringLiteral(" Z");
}

QVariantMap Paths::symbol(const QString& name, int weight) const
{
    const Glyph* found = glyph(name);
    if (!found) {
        qmlWarning(this) << "no symbol \"" << name << "\"";
        // An unknown name still returns all three keys, with an empty path and zero stroke, so QML
        // reading any key gets a value.
        return {{QStringLiteral("path"), QString()}, {QStringLiteral("filled"), false}, {QStringLiteral("stroke"), 0.0}};
    }
    // Filled glyphs get no stroke; outlined ones take the stroke width for the given weight.
    return {{QStringLiteral("path"), found->path.toString()},
            {QStringLiteral("filled"), found->filled},
            {QStringLiteral("stroke"), found->filled ? 0.0 : glyphStroke(weight)}};
}

} // namespace ormsel
