import QtQuick
import OrmselUI

// The speaker's tile: up to two initials on the vendor's colours. Give it an
// actor (`ack.by`, or anything with code and vendor), or a code and a vendor:
//
//   OAgentTag { actor: ack.by; size: AgentTagLook.M }
//   OAgentTag { code: "AZ"; vendor: Vendor.Claude; size: AgentTagLook.L }
//
// A change of vendor cross-fades the colours; a change of code does not animate.
Item {
    id: tag

    property var actor: null
    property string code: actor ? actor.code : ""
    property alias vendor: look.vendor
    property alias size: look.size

    readonly property string letters: look.letters

    implicitWidth: look.tile
    implicitHeight: look.tile

    AgentTagLook {
        id: look
        code: tag.code
        vendor: tag.actor ? tag.actor.vendor : Vendor.Other
    }

    Rectangle {
        anchors.fill: parent
        radius: look.radius
        color: look.fill
        border.color: look.ring
        border.width: O.lineWidth(look.ringWidth, Screen.devicePixelRatio)
        border.pixelAligned: false
        Behavior on color { OColorAnimation { motion: OAnim.restyle } }
        Behavior on border.color { OColorAnimation { motion: OAnim.restyle } }
        Behavior on border.width { OAnimation { motion: OAnim.restyle } }
    }

    OText {
        anchors.centerIn: parent
        text: look.letters
        size: look.fontSize
        weight: Font.Bold
        tracking: look.tracking
        color: look.letterColor
        Behavior on color { OColorAnimation { motion: OAnim.restyle } }
    }
}
