pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.voice
import OrmselUI

// One tile per word we avoid: a click strikes it out for the plain word, the
// next brings it back. Tiles turn on their own; any number may be plain.
AdaptiveGrid {
    id: grid

    required property VoiceChapter chapter

    minimum: 220
    columnSpacing: 10
    rowSpacing: 10
    alignment: Qt.AlignVCenter

    Repeater {
        model: grid.chapter.tiles

        OPlainButton {
            id: cell
            objectName: "tile" + index

            required property voiceTile tile
            required property int index
            readonly property bool plain: cell.tile.flipped

            padding: 14
            onClicked: grid.chapter.flip(index)

            background: Rectangle {
                radius: 12
                color: cell.plain ? O.rose : O.soft
                Behavior on color { OColorAnimation { motion: OAnim.house } }
            }

            OSpringValue {
                id: turning
                response: O.houseSpring.response
                damping: O.houseSpring.damping
                target: cell.plain ? 1 : 0
            }

            contentItem: TileWords {
                corporate: cell.tile.corporate
                plain: cell.tile.plain
                turn: turning.value
            }
        }
    }

    // The struck word fades out as the plain one fades in (`turn` from 0 to
    // 1), and the tile springs from the height of one to the other's.
    component TileWords: Item {
        id: words

        required property string corporate
        required property string plain
        required property real turn

        implicitHeight: corporateWord.height + (plainWord.height - corporateWord.height) * turn

        OText {
            id: corporateWord
            objectName: "corporate"
            width: parent.width
            wrapMode: Text.WordWrap
            text: words.corporate
            size: 18
            weight: Font.DemiBold
            color: O.slate
            strikethrough: true
            strikeColor: O.magma
            opacity: 1 - words.turn
        }
        OText {
            id: plainWord
            objectName: "plain"
            width: parent.width
            wrapMode: Text.WordWrap
            text: words.plain
            size: 18
            weight: Font.DemiBold
            opacity: words.turn
        }
    }
}
