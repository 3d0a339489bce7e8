#pragma once

// Outlines for QtQuick.Shapes, as SVG path text: the symbols the book draws
// itself (a check mark, a cross, a bolt…) and rounded rectangles for dashed
// borders. QML reads them as the singleton `OPaths`.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringView>
#include <QVariantMap>

#include <span>

namespace ormsel {

// Asks every window made from now on for multisampling, four samples a
// pixel: the hardware renderers smooth a Shape's curved edge (a bubble's
// tail, a rounded clip's corner) only so; the software renderer smooths them
// anyway. Call before the first window.
void askForSmoothOutlines();

// One symbol on a 24 × 24 grid: an outline to stroke, or a shape to fill.
struct Glyph {
    QStringView name;
    QStringView path;
    bool filled = false;
};

// Every symbol by name, in no particular order.
std::span<const Glyph> glyphs();
const Glyph* glyph(QStringView name);

// The stroke width on the 24-point grid for a font weight (Font.Normal … Font.Black),
// so a symbol beside text looks as heavy as the text.
double glyphStroke(int weight);

// A rounded rectangle from its top-left corner, as a closed path.
QString roundedRectPath(double x, double y, double width, double height, double radius);

class Paths : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OPaths)
    QML_SINGLETON

public:
    using QObject::QObject;

    // {path, filled, stroke} for a symbol at a font weight; an unknown name
    // gets an empty path (and a warning) so it draws nothing.
    Q_INVOKABLE QVariantMap symbol(const QString& name, int weight = 400) const;
    Q_INVOKABLE QString roundedRect(double x, double y, double width, double height, double radius) const
    {
        return roundedRectPath(x, y, width, height, radius);
    }
};

} // namespace ormsel
