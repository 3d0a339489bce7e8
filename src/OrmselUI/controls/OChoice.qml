import QtQuick
import OrmselUI

// One option of a choice: a radio circle or a checkbox square, a title and
// an optional detail line; the whole row takes the click. The row never
// changes `on` itself: the caller decides what a click means.
OButtonBase {
    id: choice

    property alias kind: look.kind
    property string title
    // Empty for none.
    property string detail
    property bool on: false
    property bool disabled: false

    readonly property color ring: look.ring

    OChoiceStyle {
        id: look
        disabled: choice.disabled
    }

    text: title
    enabled: !disabled
    focusPolicy: Qt.TabFocus
    // The text's own width, so it wraps only when the caller makes the row narrower.
    implicitWidth: 30 + Math.max(OFonts.naturalWidth(titleText.font, titleText.text),
                                 choice.detail !== "" ? OFonts.naturalWidth(detailText.font, detailText.text) : 0)
    implicitHeight: implicitContentHeight

    OFocusRing { shown: choice.visualFocus }

    contentItem: content
    Row {
        id: content
        spacing: 10

        Item {
            width: 20
            height: 21

            // Radio: a ring and a magma dot that grows with a little overshoot.
            Rectangle {
                visible: choice.kind !== OChoiceStyle.Checkbox
                y: 1
                width: 20
                height: 20
                radius: 10
                color: "transparent"
                border.width: 2
                border.color: choice.ring

                Rectangle {
                    objectName: "dot"
                    anchors.centerIn: parent
                    width: 10
                    height: 10
                    radius: 5
                    color: O.magma
                    scale: choice.on ? 1 : 0.001
                    Behavior on scale { OAnimation { motion: OAnim.mark } }
                }
            }

            // Checkbox: the ink fill and the check mark cross-fade in over white.
            Rectangle {
                visible: choice.kind === OChoiceStyle.Checkbox
                y: 1
                width: 20
                height: 20
                radius: 6
                color: O.white

                Rectangle {
                    objectName: "fill"
                    anchors.fill: parent
                    radius: 6
                    color: O.ink
                    opacity: choice.on ? 1 : 0
                    Behavior on opacity { OAnimation { motion: OAnim.mark } }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "transparent"
                    border.width: 2
                    border.color: choice.ring
                }
                OSymbol {
                    anchors.centerIn: parent
                    name: "checkmark"
                    size: 11
                    weight: Font.ExtraBold
                    color: O.white
                    opacity: choice.on ? 1 : 0
                    Behavior on opacity { OAnimation { motion: OAnim.mark } }
                }
            }
        }

        Column {
            spacing: 2

            OText {
                id: titleText
                width: Math.min(OFonts.naturalWidth(font, text), choice.width - 30)
                text: choice.title
                size: 15
                weight: Font.DemiBold
                color: choice.disabled ? O.placeholder : O.ink
                wrapMode: Text.Wrap
            }
            OText {
                id: detailText
                visible: choice.detail !== ""
                width: Math.min(OFonts.naturalWidth(font, text), choice.width - 30)
                text: choice.detail
                size: 13
                color: O.slate
                wrapMode: Text.Wrap
            }
        }
    }
}
