pragma ComponentBehavior: Bound
import Guidemark.chapters.layout
import QtQuick
import Guidemark
import OrmselUI

// Three reference tiles in a row, sharing its width equally: a title (struck
// through in magma where the tile says so) over a lede, on a soft ground at
// least 100 high. A tile with a longer lede grows; the row centres them.
Row {
    id: row

    required property var tiles

    spacing: 12

    Repeater {
        model: row.tiles

        Rectangle {
            id: tile

            required property layoutTile modelData

            anchors.verticalCenter: parent.verticalCenter
            width: (row.width - row.spacing * 2) / 3
            height: Math.max(100, words.implicitHeight + 32)
            radius: 12
            color: O.soft

            Column {
                id: words

                x: 16
                y: 16
                width: parent.width - 32
                spacing: 6

                OText {
                    objectName: "tileTitle"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: tile.modelData.title
                    size: 20
                    weight: Font.Bold
                    strikethrough: tile.modelData.struck
                    strikeColor: O.magma
                }
                OText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: tile.modelData.lede
                    style: OType.Small
                    color: O.inkSoft
                }
            }
        }
    }
}
