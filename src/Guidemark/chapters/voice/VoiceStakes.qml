pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.voice
import OrmselUI

// Four levels of stakes side by side, then the export said at the level
// picked. A pick springs the buttons' colours and the card's colours and
// lean together.
Column {
    id: stakes

    required property VoiceChapter chapter

    spacing: 28

    Row {
        id: buttons
        spacing: 10

        Repeater {
            model: stakes.chapter.tiers

            OPlainButton {
                id: button
                objectName: "tier-" + button.tier.value

                required property voiceTier tier

                width: (stakes.width - 3 * buttons.spacing) / 4
                padding: 14
                onClicked: stakes.chapter.tier = button.tier.value

                background: Rectangle {
                    implicitHeight: 110
                    radius: 12
                    color: button.tier.look.background
                    Behavior on color { OColorAnimation { motion: OAnim.house } }
                }
                contentItem: Column {
                    spacing: 6

                    OText {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: button.tier.title
                        size: 15
                        weight: Font.Bold
                        color: button.tier.look.title
                        Behavior on color { OColorAnimation { motion: OAnim.house } }
                    }
                    OText {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: button.tier.rule
                        style: OType.Small
                        color: button.tier.look.rule
                        Behavior on color { OColorAnimation { motion: OAnim.house } }
                    }
                }
            }
        }
    }

    Rectangle {
        id: card
        objectName: "tierCard"

        width: parent.width
        implicitHeight: said.implicitHeight + 40
        radius: 14
        color: stakes.chapter.card.background
        rotation: stakes.chapter.card.rotation
        antialiasing: true
        Behavior on color { OColorAnimation { motion: OAnim.house } }
        Behavior on rotation { OAnimation { motion: OAnim.house } }

        Column {
            id: said

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 6

            OText {
                text: stakes.chapter.cardLabel
                style: OType.Label
                color: O.slate
            }
            OText {
                objectName: "tierSample"
                width: parent.width
                wrapMode: Text.WordWrap
                text: stakes.chapter.card.sample
                size: 22
                weight: stakes.chapter.card.weight
                tracking: -0.3
                color: stakes.chapter.card.text
                Behavior on color { OColorAnimation { motion: OAnim.house } }
            }
        }
    }
}
