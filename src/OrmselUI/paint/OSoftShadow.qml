pragma ComponentBehavior: Bound
import QtQuick
import OrmselUI

// A soft shadow the software renderer can draw: rounded layers of faint
// colour, each a little larger than the last, drawn once as one picture
// under the shape that casts it. Make it the shape's size and put it behind
// the shape.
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

    OSoftShadowPicture {
        // Whole points past the shape, so the shape's edge falls where the layers' did.
        reach: Math.ceil(Math.max(0, shadow.spread, -shadow.inset))
        x: shadow.offsetX - reach
        y: shadow.offsetY - reach
        width: shadow.width + 2 * reach
        height: shadow.height + 2 * reach
        radius: shadow.radius
        inset: shadow.inset
        spread: shadow.spread
        layers: shadow.layers
        color: shadow.color
        strength: shadow.strength
    }
}
