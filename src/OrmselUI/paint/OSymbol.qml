import QtQuick
import QtQuick.Shapes
import OrmselUI

// One of the book's own symbols (a check mark, a cross, a bolt…), drawn as a
// vector outline in a square of `size` points; `weight` thickens the strokes
// as a font weight does, so a symbol can sit beside text of that weight.
Item {
    id: symbol

    property string name
    property real size: 17
    property color color: O.ink
    property int weight: Font.Normal

    readonly property var glyph: OPaths.symbol(name, weight)

    implicitWidth: size
    implicitHeight: size

    Shape {
        width: 24
        height: 24
        scale: symbol.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            fillColor: symbol.glyph.filled ? symbol.color : "transparent"
            strokeColor: symbol.glyph.filled ? "transparent" : symbol.color
            strokeWidth: symbol.glyph.filled ? -1 : symbol.glyph.stroke
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: symbol.glyph.path }
        }
    }
}
