import QtQuick
import OrmselUI

// The layers read ids of this file; the linter of Qt 6.4 cannot see through
// a delegate's boundary, though the engine can.
// qmllint disable unqualified

// A soft shadow the software renderer can draw: rounded layers of faint
// colour, each a little larger than the last, stacked under the shape that
// casts it. Make it the shape's size and put it behind the shape.
//
//   OSoftShadow { anchors.fill: card; z: -1; radius: 16; inset: 20; spread: 20; offsetY: 10
//                 strength: 0.12 }       // a blur of radius r: inset r, spread r
//
// The layers run from `inset` inside the shape's edge to `spread` beyond it,
// so the edge fades over inset + spread; where all of them overlap the
// shadow is `color` at `strength`.
Item {
    id: shadow

    property real radius: 0
    property real inset: 0
    property real spread: 0
    property int layers: 16
    property real offsetX: 0
    property real offsetY: 0
    property color color: O.ink
    property real strength: 0.12

    Repeater {
        model: shadow.layers

        Rectangle {
            required property int index
            // How far this layer reaches past the shape's edge (inside when negative).
            readonly property real grow: shadow.layers > 1
                                         ? -shadow.inset + (shadow.inset + shadow.spread) * index / (shadow.layers - 1)
                                         : shadow.spread

            x: shadow.offsetX - grow
            y: shadow.offsetY - grow
            width: Math.max(0, shadow.width + 2 * grow)
            height: Math.max(0, shadow.height + 2 * grow)
            radius: Math.max(0, shadow.radius + grow)
            color: O.alpha(shadow.color, 1 - Math.pow(1 - shadow.strength, 1 / shadow.layers))
        }
    }
}
