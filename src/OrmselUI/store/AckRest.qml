import QtQuick
import OrmselUI

// The rest of a long message, folded under "The rest · N chars" until asked for.
Column {
    id: fold

    property string label
    property string rest
    property bool open: false

    spacing: 4

    Row {
        spacing: 4
        OSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.right"
            size: 9
            weight: Font.Bold
            color: O.slate
            rotation: fold.open ? 90 : 0
            Behavior on rotation { OAnimation { motion: OAnim.quick } }
        }
        OText {
            anchors.verticalCenter: parent.verticalCenter
            text: fold.label
            face: "mono"
            size: 11
            color: O.slate
        }
        TapHandler { onTapped: fold.open = !fold.open }
    }
    OText {
        visible: fold.open
        leftPadding: 13
        width: fold.width
        text: fold.rest
        style: OType.Small
        color: O.inkSoft
        wrapMode: Text.Wrap
    }
}
