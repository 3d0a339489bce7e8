import QtQuick
import OrmselUI

// One word in flight, in an item that stands on the centre of the control's
// top edge: from 10 points above it at 60 % size, fully opaque, it rises to
// 90 points above at full size while it fades.
OText {
    id: pop

    required property string word
    required property real rot
    required property real flight
    property real t

    text: word
    face: "hand"
    size: 34
    color: O.magma
    x: -width / 2
    y: -10 - 80 * t
    rotation: rot
    scale: 0.6 + 0.4 * t
    opacity: 1 - t

    OAnimation on t { from: 0; to: 1; motion: OAnim.timing(0.2, 0.8, 0.2, 1, pop.flight) }
}
