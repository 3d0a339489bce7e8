import QtQuick
import OrmselUI

// A capsule that shows on or off and reports clicks; the caller owns `on`
// and passes it back, so a click that changes nothing shows nothing.
OButtonBase {
    id: chip

    property string label
    property bool on: false

    text: label
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.TabFocus

    OFocusRing { shown: chip.visualFocus; controlRadius: chip.height / 2 }

    background: Rectangle {
        radius: height / 2
        color: chip.on ? O.ink : O.soft
        Behavior on color { OColorAnimation { motion: OAnim.quick } }
    }

    contentItem: OText {
        text: chip.label
        size: 13
        weight: Font.DemiBold
        color: chip.on ? O.white : O.ink
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Behavior on color { OColorAnimation { motion: OAnim.quick } }
    }
}
