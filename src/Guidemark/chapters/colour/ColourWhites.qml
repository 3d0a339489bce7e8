pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.colour
import OrmselUI

// The four whites side by side, equally wide: the two we allow, ringed in
// mist, and the two we never use, struck in magma and ringed in error.
Row {
    id: whites

    required property ColourChapter chapter

    spacing: 12

    Repeater {
        model: whites.chapter.whites

        Rectangle {
            id: tile
            objectName: "white-" + modelData.code

            required property colourWhite modelData

            width: (whites.width - whites.spacing * 3) / 4
            height: Math.max(110, words.implicitHeight + 32)
            anchors.verticalCenter: parent.verticalCenter
            radius: 14
            color: modelData.fill
            border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
            border.pixelAligned: false
            border.color: modelData.ring

            Column {
                id: words
                x: 16
                width: parent.width - 32
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 4

                OText {
                    objectName: "code"
                    text: tile.modelData.code
                    face: "mono"
                    size: 13
                    weight: Font.DemiBold
                    color: tile.modelData.ink
                    strikethrough: tile.modelData.no
                    strikeColor: O.magma
                }
                OText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: tile.modelData.caption
                    style: OType.Small
                    color: tile.modelData.ink
                }
            }
        }
    }
}
