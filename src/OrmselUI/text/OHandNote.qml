import QtQuick
import OrmselUI

// A handwritten note: the hand face at `size` in `color`, lines pulled
// together, leaning `tilt` degrees about its centre (positive turns clockwise).
OText {
    property real tilt: 0

    face: "hand"
    size: 22
    lineSpacing: -4
    rotation: tilt
}
