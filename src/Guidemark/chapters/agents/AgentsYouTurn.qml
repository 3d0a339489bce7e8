import Guidemark.chapters.agents
import QtQuick
import Guidemark
import OrmselUI

// A turn of yours: plain words on a soft ground at the right of the card, at
// most 560 wide, with your tile and the time under them. No avatar.
Item {
    id: you

    required property agentsTurn turn
    // The agent spoken to; the tile itself is always the user's "T".
    required property actor actor

    objectName: "turn-" + turn.trace
    implicitHeight: block.height

    Column {
        id: block

        x: you.width - width
        width: Math.min(560, you.width, Math.max(OFonts.naturalWidth(words.font, words.text) + 24, origin.width))
        spacing: 4

        Rectangle {
            objectName: "youWords"
            anchors.right: parent.right
            width: Math.min(OFonts.naturalWidth(words.font, words.text) + 24, block.width)
            height: words.height + 24
            radius: 12
            color: O.soft

            OText {
                id: words
                x: 12
                y: 12
                width: parent.width - 24
                wrapMode: Text.Wrap
                text: you.turn.text
                style: OType.Body
            }
        }
        Row {
            id: origin
            anchors.right: parent.right
            spacing: 8

            OOrigin {
                objectName: "youChip"
                anchors.verticalCenter: parent.verticalCenter
                source: Source.You
                actor: you.actor
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: you.turn.time
                style: OType.Mono
                size: 11
            }
        }
    }
}
