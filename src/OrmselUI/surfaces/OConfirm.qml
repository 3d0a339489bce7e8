import QtQuick
import OrmselUI

// The book's one confirmation: a white card with a magma kicker, a question,
// what follows from going ahead, and two buttons. Return always keeps; the
// card adds no Escape of its own and never closes anything: `decided(go)`
// tells the caller, who closes it.
Rectangle {
    id: card

    property string kicker
    property string question
    // Empty for none.
    property string consequence
    property string keep
    property string go
    signal decided(bool go)

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 64
    radius: O.radius.l
    color: O.white
    focus: true

    Keys.onReturnPressed: card.decided(false)
    Keys.onEnterPressed: card.decided(false)
    // Escape does nothing here, and goes no further.
    Keys.onEscapePressed: event => event.accepted = true

    Column {
        id: column
        x: 32
        y: 32
        width: card.width - 64
        spacing: 10

        OText {
            width: parent.width
            text: card.kicker
            size: 11
            weight: Font.Bold
            tracking: 2
            upper: true
            color: O.magma
            wrapMode: Text.Wrap
        }
        OText {
            width: parent.width
            text: card.question
            size: 28
            weight: Font.Bold
            tracking: -0.84
            lineSpacing: -2
            wrapMode: Text.Wrap
        }
        OText {
            width: parent.width
            visible: card.consequence !== ""
            text: card.consequence
            style: OType.Body
            color: O.inkSoft
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: buttons.height + 14

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 10

                OButton {
                    objectName: "keep"
                    kind: OButtonStyle.Secondary
                    text: card.keep
                    onClicked: card.decided(false)
                }
                OButton {
                    objectName: "go"
                    kind: OButtonStyle.Ghost
                    text: card.go
                    onClicked: card.decided(true)
                }
            }
        }
    }
}
