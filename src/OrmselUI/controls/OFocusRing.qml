import QtQuick
import OrmselUI

// Where the keyboard is: a translucent magma band just outside a control,
// following its outline (a capsule for a capsule), shown only while the
// control holds the focus from the keyboard: Tab, Backtab or a shortcut,
// never a click. A control places one over itself and names its own radius:
//
//   OFocusRing { shown: chip.visualFocus; controlRadius: chip.height / 2 }
Rectangle {
    id: ring

    property bool shown: false
    // The control's corner radius; the band's outer edge rounds on from it.
    property real controlRadius: 0

    readonly property real band: 3

    anchors.fill: parent
    anchors.margins: -band
    radius: controlRadius + band
    color: "transparent"
    border.width: band
    border.color: O.alpha(O.magma, 0.5)
    visible: shown
}
