pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// Six traits as ink bars on a mist track. When the stack appears every bar
// grows from nothing to its share of the track, each row a little after the
// one above (at once with static motion). The growth is a fraction of the
// track, so a wider window lengthens the bars without growing them again.
Column {
    id: traits

    required property CharacterChapter chapter

    spacing: 12

    OAppear { onAppeared: traits.chapter.grow() }

    Repeater {
        model: traits.chapter.traits

        Row {
            id: trait
            objectName: "trait" + index

            required property characterTrait modelData
            required property int index
            readonly property var growth: modelData.growth
            // How far the bar has grown, from 0 to 1.
            property real progress: traits.chapter.grown ? 1 : 0

            width: traits.width
            spacing: 16

            Behavior on progress {
                enabled: trait.growth.curve.animated
                SequentialAnimation {
                    PauseAnimation { duration: trait.growth.delay }
                    OAnimation { motion: trait.growth.curve }
                }
            }

            OText {
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                wrapMode: Text.WordWrap
                text: trait.modelData.name
                size: 17
                weight: Font.DemiBold
            }
            Rectangle {
                id: track
                objectName: "track"
                anchors.verticalCenter: parent.verticalCenter
                width: trait.width - 110 - 30 - 190 - 3 * trait.spacing
                height: 10
                color: O.mist

                Rectangle {
                    objectName: "bar"
                    width: track.width * trait.modelData.percent / 100 * trait.progress
                    height: parent.height
                    color: trait.modelData.fill
                }
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                horizontalAlignment: Text.AlignRight
                text: trait.modelData.percent
                style: OType.Mono
                size: 12
            }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 190
                height: note.height

                OHandNote {
                    id: note
                    width: Math.min(OFonts.naturalWidth(font, text), parent.width)
                    wrapMode: Text.WordWrap
                    text: trait.modelData.note
                    size: 22
                    tilt: -3
                    color: O.magma
                }
            }
        }
    }
}
