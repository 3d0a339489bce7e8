pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.communication
import OrmselUI

// Three facts and an outcome on the left; on the right, where the planner
// sends that event, how heavy it is, whether it stays and why, and Send It.
// Built hidden, it takes its laid-out size and colours at once: nothing
// glides unseen.
Item {
    id: playground

    required property CommunicationChapter chapter

    implicitHeight: Math.max(pickers.height, panel.height)

    Column {
        id: pickers

        width: playground.width - 28 - panel.width
        spacing: 18

        Repeater {
            model: playground.chapter.pickers

            Column {
                id: group

                required property pickerSpec picker
                required property int index

                width: pickers.width
                spacing: 8

                OText {
                    text: group.picker.label
                    style: OType.Label
                    color: O.slate
                }
                FlowLayout {
                    width: parent.width
                    spacing: 6

                    Repeater {
                        model: group.picker.choices

                        OChip {
                            required property pickerChoice modelData
                            required property int index
                            label: modelData.label
                            on: index === group.picker.selected
                            onClicked: playground.chapter.choose(group.index, index)
                        }
                    }
                }
                OText {
                    visible: group.picker.hint !== ""
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: group.picker.hint
                    style: OType.Small
                    color: O.inkSoft
                }
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "planPanel"

        x: playground.width - width
        width: 340
        height: result.implicitHeight + 40
        radius: 14
        color: O.soft
        Behavior on height { enabled: playground.visible; OAnimation { motion: OAnim.house } }

        Column {
            id: result

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 14

            OText {
                text: playground.chapter.words.landsIn
                style: OType.Label
                color: O.slate
            }
            FlowLayout {
                width: parent.width
                spacing: 6

                // A place that changes keeps its chip, so its colours glide.
                Repeater {
                    model: playground.chapter.channels

                    Rectangle {
                        required property channelChip place

                        implicitWidth: name.implicitWidth + 20
                        implicitHeight: name.implicitHeight + 10
                        radius: height / 2
                        color: place.fill
                        Behavior on color { enabled: playground.visible; OColorAnimation { motion: OAnim.house } }

                        OText {
                            id: name
                            anchors.centerIn: parent
                            text: parent.place.label
                            size: 13
                            weight: Font.DemiBold
                            color: parent.place.text
                            Behavior on color { enabled: playground.visible; OColorAnimation { motion: OAnim.house } }
                        }
                    }
                }
            }
            Row {
                spacing: 12

                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: playground.chapter.words.stakes
                    style: OType.Label
                    color: O.slate
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: playground.chapter.stakes
                    face: "mono"
                    size: 13
                    weight: Font.DemiBold
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: playground.chapter.words.persists
                    style: OType.Label
                    color: O.slate
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: playground.chapter.persists
                    face: "mono"
                    size: 13
                    weight: Font.DemiBold
                }
            }
            OText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: playground.chapter.reason
                style: OType.Small
                color: O.inkSoft
            }
            OButton {
                objectName: "sendIt"
                text: playground.chapter.words.sendIt
                onClicked: playground.chapter.send()
                OReact { comm: Book.comm }
            }
        }
    }
}
