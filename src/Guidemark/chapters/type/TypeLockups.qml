pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.type
import OrmselUI

// The lockup on its three grounds: white (with a hairline to hold it off
// the page), ink and magma.
Row {
    id: lockups

    required property TypeChapter chapter

    spacing: 14

    Repeater {
        model: lockups.chapter.lockups

        Rectangle {
            id: tile
            objectName: "lockup" + index

            required property typeLockup modelData
            required property int index

            width: (lockups.width - 2 * lockups.spacing) / 3
            height: Math.max(120, mark.height)
            radius: 14
            color: modelData.background
            border.width: O.lineWidth(modelData.border, Screen.devicePixelRatio)
            border.pixelAligned: false
            border.color: O.mist

            OLockup {
                id: mark
                anchors.centerIn: parent
                size: 34
                color: tile.modelData.foreground
            }
        }
    }
}
