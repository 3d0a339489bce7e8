import QtQuick
import OrmselUI

// What stands behind a text field or a select: the box in the input look's
// fill, its ring, and the rose halo while focused. A read-only look draws
// the ring dashed. Give it the control's look, as its background:
//
//   background: OFieldFrame { look: look }
Item {
    id: frame

    required property OInputStyle look

    // The ring's colour: focus animates it; the pointer and an error change it at once.
    property color ring: look.ring
    Behavior on ring {
        enabled: frame.look.animated
        OColorAnimation { motion: OAnim.quick }
    }

    // The halo: a 6-point line centred on the outline, half of it under the fill.
    Rectangle {
        property real line: frame.look.halo
        anchors.fill: parent
        anchors.margins: -line / 2
        radius: O.radius.s + line / 2
        color: O.rose
        visible: line > 0
        Behavior on line { OAnimation { motion: OAnim.quick } }
    }
    Rectangle {
        anchors.fill: parent
        radius: O.radius.s
        color: frame.look.fill
        border.width: O.lineWidth(frame.look.dashed ? 0 : 1.5, Screen.devicePixelRatio)
        border.pixelAligned: false
        border.color: frame.ring
    }
    ODashedBorder {
        anchors.fill: parent
        visible: frame.look.dashed
        radius: O.radius.s
        color: frame.ring
    }
}
