import QtQuick
import OrmselUI

// Frames one control: an upper-case label with an optional note at the
// right, the control, and below it an error line or else a help line. With
// an error (any string, the empty one included) everything it frames reads
// OFieldInvalid.value as true, so a text field inside draws its ring red.
//
//   OField {
//       label: "Their email"; error: form.emailError   // undefined for none
//       width: 320
//       OTextField { width: parent.width }
//   }
//
// Without a width it is as wide as its widest line (or its content). Its
// implicit width comes from the implicit widths of what it holds, never from
// the width it is given, so a row that narrows it can still tell what it
// wants; given less, its label, error and help wrap.
Item {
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

    // What is shown, decided here rather than read back from `visible`: a
    // field on a page built hidden would measure itself without its lines.
    readonly property bool hasNote: optional !== ""
    readonly property bool hasHelp: !invalid && help !== ""

    implicitWidth: Math.max(name.implicitWidth + (hasNote ? note.implicitWidth + 8 : 0), holder.implicitWidth,
                            invalid ? errorText.implicitWidth + 14 : 0,
                            hasHelp ? helpText.implicitWidth : 0)
    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        width: field.width
        spacing: 6

        Item {
            width: rows.width
            height: Math.max(name.implicitHeight, field.hasNote ? note.implicitHeight : 0)

            OText {
                id: name
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(OFonts.naturalWidth(font, text), rows.width - (field.hasNote ? note.implicitWidth + 8 : 0))
                wrapMode: Text.Wrap
                text: field.label
                style: OType.Label
                color: field.disabled ? O.placeholder : O.slate
            }
            OText {
                id: note
                visible: field.hasNote
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: field.optional
                size: 12
                color: O.slate
            }
        }

        Item {
            id: holder
            width: rows.width
            implicitWidth: {
                let widest = 0
                for (let i = 0; i < children.length; ++i)
                    widest = Math.max(widest, children[i].implicitWidth)
                return widest
            }
            height: childrenRect.height
            OFieldInvalid.value: field.invalid
        }

        Row {
            id: errorLine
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
                id: errorText
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(OFonts.naturalWidth(font, text), rows.width - 14)
                text: field.invalid ? String(field.error) : ""
                size: 13
                weight: Font.Medium
                color: O.error
                wrapMode: Text.Wrap
            }
        }

        OText {
            id: helpText
            visible: field.hasHelp
            width: Math.min(OFonts.naturalWidth(font, text), rows.width)
            text: field.help
            size: 13
            color: O.slate
            wrapMode: Text.Wrap
        }
    }
}
