pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.type
import OrmselUI

// The four weights side by side, each tile its specimen over its use; the
// tiles share the width and stand centred on one line.
Row {
    id: weights

    required property TypeChapter chapter

    spacing: 14

    Repeater {
        model: weights.chapter.weights

        Rectangle {
            id: tile
            objectName: "weight" + modelData.number

            required property typeWeight modelData

            anchors.verticalCenter: parent.verticalCenter
            width: (weights.width - 3 * weights.spacing) / 4
            implicitHeight: stack.implicitHeight + 32
            radius: 12
            color: O.soft

            Column {
                id: stack

                x: 16
                y: 16
                width: parent.width - 32
                spacing: 6

                OText {
                    text: tile.modelData.specimen
                    size: 30
                    weight: tile.modelData.weight
                }
                OText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: tile.modelData.use
                    style: OType.Small
                    color: O.inkSoft
                }
            }
        }
    }
}
