import QtQuick
import OrmselUI

// Frames one control: an upper-case label with an optional note at the
// right, the control, and below it an error line or else a help line. With
// an error (any string, the empty one included) everything it frames reads
// OFieldInvalid.value as true, so a text field inside draws its ring red.
//
//   OField {
//       label: "Their email"; error: form.emailError   // undefined for none
//       OTextField { width: parent.width }
//   }
Column {
    id: field

    property string label
    // Empty for none.
    property string optional
    property string help
    // undefined (or null) for none; any string is an error.
    property var error
    // Greys the label only; the caller disables the content when it wants that.
    property bool disabled: false

    readonly property bool invalid: error !== undefined && error !== null
    default property alias content: holder.data

    spacing: 6

    Item {
        width: field.width
        implicitWidth: name.implicitWidth + (note.visible ? note.implicitWidth + 8 : 0)
        implicitHeight: Math.max(name.implicitHeight, note.visible ? note.implicitHeight : 0)
        height: implicitHeight

        OText {
            id: name
            anchors.verticalCenter: parent.verticalCenter
            text: field.label
            size: 11
            weight: Font.Bold
            tracking: 1.65
            upper: true
            color: field.disabled ? O.placeholder : O.slate
        }
        OText {
            id: note
            visible: field.optional !== ""
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: field.optional
            size: 12
            color: O.slate
        }
    }

    Item {
        id: holder
        width: field.width
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        height: implicitHeight
        OFieldInvalid.value: field.invalid
    }

    Row {
        visible: field.invalid
        spacing: 6

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: O.error
        }
        OText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, field.width - 14)
            text: field.invalid ? String(field.error) : ""
            size: 13
            weight: Font.Medium
            color: O.error
            wrapMode: Text.Wrap
        }
    }

    OText {
        visible: !field.invalid && field.help !== ""
        width: Math.min(implicitWidth, field.width)
        text: field.help
        size: 13
        color: O.slate
        wrapMode: Text.Wrap
    }
}
