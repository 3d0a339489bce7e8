import QtQuick
import QtQuick.Shapes
import OrmselUI

// The bubble's outline around the body that is this item's rectangle: the
// tail outside it on its side, the hard shadow behind, 5 to the right and
// below, and the ink outline centred on the edge. Solid, it takes the
// pointer where it is drawn.
//
//   BubbleShape { anchors.fill: body; tail: SpeechLook.Trailing; fill: O.white; shadow: O.magma }
Item {
    id: shape

    property alias tail: area.tail
    property color fill: O.white
    property color shadow: O.magma
    property color stroke: O.ink
    property real lineWidth: 3
    property bool solid: false

    BubbleArea {
        id: area
        anchors.fill: parent
        solid: shape.solid
    }

    Shape {
        x: 5
        y: 5
        antialiasing: true
        ShapePath {
            fillColor: shape.shadow
            fillRule: ShapePath.WindingFill
            strokeWidth: -1
            strokeColor: "transparent"
            PathSvg { path: area.path }
        }
    }
    Shape {
        antialiasing: true
        ShapePath {
            fillColor: shape.fill
            fillRule: ShapePath.WindingFill
            // A line width of 0 is no outline.
            strokeWidth: shape.lineWidth > 0 ? shape.lineWidth : -1
            strokeColor: shape.stroke
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            capStyle: ShapePath.FlatCap
            PathSvg { path: area.path }
        }
    }
}
