pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.communication
import OrmselUI

// The needs-you list as a paper note taped to the page: a pale rose card with
// a strip of tape and a soft offset shadow, leaning until the pointer is over
// it. A handwritten headline counts what is open, and every need is a row,
// the done ones ticked and struck through; with nothing open, a calm hammock.
// It only shows: nothing in it changes a need.
Item {
    id: note

    // The store's needs as rows: each need keeps its row while others come.
    required property NeedModel needs
    readonly property bool hover: pointer.hovered
    readonly property int open: needs?.open ?? 0

    implicitWidth: 320
    implicitHeight: content.implicitHeight + 28 + 24
    rotation: hover ? 0 : -1.5
    Behavior on rotation { OAnimation { motion: OAnim.straighten } }

    NeedsTally {
        id: tally
        open: note.open
    }
    HoverHandler { id: pointer }

    // The shadow card shows along the right and bottom edges.
    Rectangle {
        x: 6
        y: 8
        width: note.width
        height: note.height
        radius: 4
        color: O.alpha(O.ink, 0.08)
    }
    Rectangle {
        anchors.fill: parent
        radius: 4
        color: O.rose
    }

    Column {
        id: content

        x: 24
        y: 28
        width: note.width - 48
        spacing: 14

        Column {
            objectName: "calm"
            visible: note.open < 1
            width: parent.width
            spacing: 6

            OArt {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                name: "03-hammock"
            }
            OText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: tally.nothing
                face: "hand"
                size: 38
            }
            OText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: tally.calm
                style: OType.Small
                color: O.slate
            }
        }

        OText {
            objectName: "headline"
            visible: note.open >= 1
            // Wraps inside the note like any line of it, never past its edge.
            width: parent.width
            wrapMode: Text.WordWrap
            text: tally.headline
            face: "hand"
            size: 38
            lineSpacing: -6
        }
        Repeater {
            objectName: "rows"
            model: note.needs

            Row {
                id: row
                required property need need
                visible: note.open >= 1
                spacing: 12

                Rectangle {
                    width: 22
                    height: 22
                    radius: 6
                    color: "transparent"
                    border.width: O.lineWidth(2.5, Screen.devicePixelRatio)
                    border.pixelAligned: false
                    border.color: O.ink

                    OSymbol {
                        visible: row.need.done
                        anchors.centerIn: parent
                        name: "checkmark"
                        size: 16
                        weight: Font.ExtraBold
                        color: O.magma
                    }
                }
                OText {
                    width: content.width - 22 - 12
                    wrapMode: Text.WordWrap
                    text: row.need.label
                    size: 15
                    weight: Font.Medium
                    color: row.need.done ? O.slate : O.ink
                    strikethrough: row.need.done
                    strikeColor: O.magma
                }
            }
        }
    }

    // The tape keeps its own lean while the note straightens under it.
    Rectangle {
        x: (note.width - width) / 2
        y: -12
        width: 88
        height: 24
        rotation: -3
        color: O.alpha(O.ink, 0.12)
    }
}
