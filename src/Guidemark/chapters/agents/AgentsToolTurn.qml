import QtQuick
import Guidemark
import Guidemark.chapters.agents
import OrmselUI

// A tool call folded into a wire line: a tap anywhere on it shows what came
// back, and folds whichever other call was open. The chevron turns and the
// result fades on one spring.
Item {
    id: tool

    required property agentsTurn turn
    required property AgentsChapter chapter

    readonly property bool open: chapter.openTool === turn.trace

    objectName: "turn-" + turn.trace
    implicitHeight: wire.height + result.shown

    OSpringValue {
        id: fold
        response: O.houseSpring.response
        damping: O.houseSpring.damping
        target: tool.open ? 1 : 0
    }

    // The label stands in the button rather than as its contentItem, so the
    // line can measure its parts by id.
    OPlainButton {
        id: wire
        objectName: "wire"

        width: tool.width
        implicitHeight: label.height + 16
        onClicked: tool.chapter.toggleTool(tool.turn.trace)

        background: Rectangle {
            radius: 8
            color: O.soft
        }

        Item {
            id: label
            x: 12
            y: 8
            width: wire.width - 24
            height: Math.max(chevron.height, command.height, summary.height, trace.height)

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                OText {
                    id: chevron
                    objectName: "chevron"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u203A"
                    face: "mono"
                    size: 13
                    weight: Font.Bold
                    rotation: 90 * fold.value
                }
                OText {
                    id: command
                    anchors.verticalCenter: parent.verticalCenter
                    text: tool.turn.command
                    face: "mono"
                    size: 12
                    weight: Font.DemiBold
                }
                OText {
                    id: summary
                    anchors.verticalCenter: parent.verticalCenter
                    text: tool.turn.summary
                    style: OType.Mono
                    size: 12
                }
            }
            OText {
                id: trace
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: tool.turn.trace
                style: OType.Mono
                size: 11
            }
        }
    }

    // What came back, 6 below the line. The turns beneath make room for it on
    // the same spring.
    Rectangle {
        id: result
        objectName: "result"

        readonly property real shown: (6 + height) * Math.max(0, fold.value)

        y: wire.height + 6
        width: tool.width
        height: output.height + 24
        radius: 8
        color: O.alpha(O.ink, 0.04)
        opacity: Math.min(1, Math.max(0, fold.value))
        visible: opacity > 0

        OText {
            id: output
            x: 12
            y: 12
            width: parent.width - 24
            wrapMode: Text.Wrap
            text: tool.turn.result
            face: "mono"
            size: 12
        }
    }
}
