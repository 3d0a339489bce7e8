pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// The room test: a chip per room, and the house voice's line for the room
// picked with a hand note beside it. Another room builds a new bubble, which
// grows out of its tail again; the room already picked leaves it be.
Column {
    id: rooms

    required property CharacterChapter chapter

    spacing: 28

    FlowLayout {
        width: parent.width
        spacing: 8

        Repeater {
            model: rooms.chapter.rooms

            OChip {
                required property characterRoom modelData
                objectName: "room-" + modelData.key
                label: modelData.label
                on: modelData.key === rooms.chapter.room
                onClicked: rooms.chapter.pick(modelData.key)
            }
        }
    }

    // At least 140 tall, the line standing on its bottom edge.
    Item {
        width: parent.width
        implicitHeight: Math.max(140, said.implicitHeight)

        Column {
            id: said
            anchors.bottom: parent.bottom

            // A list of the one room picked, new with every pick.
            Repeater {
                model: rooms.chapter.shown

                Row {
                    id: room
                    objectName: "said"

                    required property characterRoom modelData

                    spacing: 20

                    OSpeech {
                        objectName: "roomLine"
                        anchors.bottom: parent.bottom
                        actor: rooms.chapter.hq
                        text: room.modelData.line
                        tail: SpeechLook.BottomLeading
                        tone: SpeechLook.Paper
                    }
                    OHandNote {
                        id: note
                        objectName: "roomNote"

                        // Arrives with the pick that brought it; the bubble grows on its own.
                        property real arrival: 0

                        anchors.bottom: parent.bottom
                        text: room.modelData.note
                        size: 24
                        tilt: -4
                        color: O.magma
                        opacity: arrival

                        Behavior on arrival {
                            enabled: rooms.chapter.change.animated
                            OAnimation { motion: rooms.chapter.change }
                        }
                        OAppear { onAppeared: note.arrival = 1 }
                    }
                }
            }
        }
    }
}
