pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.type
import OrmselUI

// The reader's line in the three faces, side by side: each panel wraps it
// and never cuts it, and stays at least 100 tall for an empty line.
Row {
    id: faces

    required property TypeChapter chapter

    spacing: 14

    Repeater {
        model: faces.chapter.faces

        Rectangle {
            id: panel
            objectName: "face" + index

            required property typeFace modelData
            required property int index

            width: (faces.width - 2 * faces.spacing) / 3
            implicitHeight: stack.implicitHeight + 36
            radius: 14
            color: O.white
            border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
            border.pixelAligned: false
            border.color: O.mist

            Column {
                id: stack

                x: 18
                y: 18
                width: parent.width - 36
                spacing: 10

                OText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: panel.modelData.name
                    style: OType.Label
                    color: O.slate
                }
                Item {
                    width: parent.width
                    implicitHeight: Math.max(100, sample.implicitHeight)

                    OText {
                        id: sample
                        objectName: "sample"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: faces.chapter.specimen
                        face: panel.modelData.face
                        size: panel.modelData.size
                        weight: panel.modelData.weight
                        color: panel.modelData.color
                    }
                }
                OText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: panel.modelData.detail
                    style: OType.Mono
                    size: 11
                }
            }
        }
    }
}
