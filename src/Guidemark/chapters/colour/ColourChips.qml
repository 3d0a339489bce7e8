pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.colour
import OrmselUI

// The eleven chips, as many to a row as fit at 170 wide. A click copies the
// chip's code, says so in the corner and throws "Copied." from the chip;
// only the white chip needs an edge to be seen.
AdaptiveGrid {
    id: grid

    required property ColourChapter chapter

    minimum: 170
    columnSpacing: 14
    rowSpacing: 18

    Repeater {
        model: grid.chapter.chips

        Column {
            id: cell

            required property colourChip modelData
            required property int index

            spacing: 8

            OPlainButton {
                id: chip
                objectName: "chip-" + cell.modelData.name

                width: cell.width
                padding: 14
                opacity: chip.pressed ? 0.85 : 1
                onClicked: grid.chapter.copy(cell.index)

                background: Rectangle {
                    radius: 14
                    color: cell.modelData.fill
                    border.width: O.lineWidth(cell.modelData.edge, Screen.devicePixelRatio)
                    border.pixelAligned: false
                    border.color: O.mist
                }
                contentItem: Face {
                    chip: cell.modelData
                }

                OReact {
                    line: grid.chapter.copiedWord
                    comm: grid.chapter.comm
                }
            }
            OText {
                width: cell.width
                wrapMode: Text.WordWrap
                text: cell.modelData.job
                style: OType.Small
                color: O.inkSoft
            }
        }
    }

    // The name over the code, in the chip's own ink, at the bottom leading
    // corner of a tile at least 92 high.
    component Face: Item {
        id: tile

        required property colourChip chip

        implicitHeight: Math.max(92 - 28, words.implicitHeight)

        Column {
            id: words
            anchors.bottom: parent.bottom
            spacing: 4

            OText {
                text: tile.chip.name
                size: 17
                weight: Font.Bold
                color: tile.chip.ink
            }
            OText {
                text: tile.chip.code
                face: "mono"
                size: 12
                color: tile.chip.ink
                opacity: 0.8
            }
        }
    }
}
