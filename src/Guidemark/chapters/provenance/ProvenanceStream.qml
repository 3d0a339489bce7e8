pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.provenance
import OrmselUI

// The store's log as a stream, newest line first: when, from where, what was
// said, where it landed and what that put on screen, and the trace. A line
// keeps its row while it stays; new ones come in from the top, and the box
// grows to hold them on a spring.
Rectangle {
    id: stream

    required property ProvenanceChapter chapter
    readonly property bool empty: Book.comm.logModel.count === 0
    readonly property curve motion: OAnim.house
    readonly property real timeColumn: chapter.timeColumn

    implicitHeight: Math.max(0, grows.value)
    radius: 12
    color: O.white
    border.color: O.mist
    border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
    border.pixelAligned: false

    // The lines in the log when the page opens stand there at once, however
    // late the list lays them out; from the first line that comes or goes
    // on, the box moves on the spring.
    property bool moved: false
    OAppear { id: appear }
    Connections {
        target: Book.comm.logModel
        enabled: appear.shown && !stream.moved
        function onRowsInserted() { stream.moved = true }
        function onRowsRemoved() { stream.moved = true }
    }
    OSpringValue {
        id: grows
        response: O.houseSpring.response
        damping: O.houseSpring.damping
        enabled: stream.moved
        // The list's own height, once it has laid out a row: an arriving
        // first line grows the box from the empty one's height, not from 0.
        target: lines.contentHeight > 0 ? lines.contentHeight : nothing.height
    }

    Item {
        id: nothing

        visible: stream.empty
        width: words.width + 28
        height: words.height + 28

        OText {
            id: words
            objectName: "nothingYet"
            x: 14
            y: 14
            text: stream.chapter.words.nothingYet
            style: OType.Small
            color: O.slate
        }
    }

    ListView {
        id: lines
        objectName: "lines"

        width: parent.width
        height: contentHeight
        interactive: false
        model: Book.comm.logModel

        delegate: Item {
            id: row

            required property logLine logLine

            objectName: "line " + logLine.trace
            width: lines.width
            implicitHeight: Math.max(time.height, chip.height, said.height, trace.height) + 16

            OText {
                id: time
                objectName: "time"
                x: 14
                y: 8
                width: stream.timeColumn
                text: row.logLine.time
                style: OType.Mono
                size: 11
            }
            // A line records no speaker, so every chip is handed Claude.
            OOrigin {
                id: chip
                objectName: "chip"
                x: time.x + stream.timeColumn + 12
                y: 8
                source: row.logLine.origin
                actor: stream.chapter.claude
                via: row.logLine.hasVia ? row.logLine.via : undefined
                trace: row.logLine.trace
                traceShown: false
            }
            Column {
                id: said

                x: chip.x + 40 + 12
                y: 8
                // Up to the least room a spacer keeps from the trace.
                width: Math.max(0, trace.x - 12 - 8 - 12 - x)
                spacing: 2

                OText {
                    objectName: "said"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: row.logLine.text
                    face: "mono"
                    size: 12
                }
                OText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: stream.chapter.landingOf(row.logLine)
                    style: OType.Mono
                    size: 10
                }
            }
            OText {
                id: trace
                x: row.width - 14 - width
                y: 8
                text: row.logLine.trace
                style: OType.Mono
                size: 10
            }
            OHairline {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: O.mist
            }
        }

        // In and out from the top edge as they fade, on the stream's spring.
        add: Transition {
            id: entering
            OAnimation { property: "opacity"; from: 0; to: 1; motion: stream.motion }
            OAnimation {
                property: "y"
                from: entering.ViewTransition.destination.y - entering.ViewTransition.item.height
                to: entering.ViewTransition.destination.y
                motion: stream.motion
            }
        }
        remove: Transition {
            id: leaving
            OAnimation { property: "opacity"; to: 0; motion: stream.motion }
            OAnimation {
                property: "y"
                to: leaving.ViewTransition.item.y - leaving.ViewTransition.item.height
                motion: stream.motion
            }
        }
        displaced: Transition {
            OAnimation { property: "y"; motion: stream.motion }
            // A row pushed down while still coming in finishes its entrance.
            OAnimation { property: "opacity"; to: 1; motion: stream.motion }
        }
    }
}
