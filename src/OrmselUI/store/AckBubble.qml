pragma ComponentBehavior: Bound
import QtQuick
import OrmselUI

// One acknowledgement in the corner, treated by its stakes: the speaker, the
// time, the sentence (never cut), the folded rest, where it came from, its
// actions, a close button, the "!" badge of a failure and the handwritten
// aside, all turned together by the bubble's tilt. A row of OAckStack's column.
Item {
    id: bubble

    required property var ack
    required property int ackId
    // The curve this bubble came in on, or is leaving on.
    required property curve change
    property Comm comm

    // The bubble and the room of its tail, which points at the window's edge.
    width: O.corner.column
    height: frame.height

    AckLook {
        id: look
        stakes: bubble.ack.stakes
        origin: bubble.ack.hasOrigin ? bubble.ack.origin : undefined
    }

    Item {
        id: turned
        width: bubble.width
        height: bubble.height
        // The store straightens the bubbles when an incident comes in.
        rotation: bubble.ack.tilt
        Behavior on rotation { OAnimation { motion: bubble.comm ? bubble.comm.change : OAnim.instant() } }

        Item {
            id: frame
            objectName: "body"
            width: O.corner.bubble
            height: row.height + 32

            BubbleShape {
                anchors.fill: parent
                tail: SpeechLook.Trailing
                solid: true
                fill: look.body
                shadow: look.shadow
                stroke: O.ink
            }

            Row {
                id: row
                x: 16
                y: 16
                spacing: 12

                OAgentTag { actor: bubble.ack.by; size: AgentTagLook.M }

                Column {
                    width: O.corner.bubble - 32 - 36 - 12 - (look.closable ? close.width + 12 : 0)
                    spacing: 5

                    Row {
                        spacing: 8
                        OText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: bubble.ack.by.name
                            size: 13
                            weight: Font.Bold
                            color: look.text
                        }
                        OText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: bubble.ack.time
                            face: "mono"
                            size: 11
                            color: O.slate
                        }
                    }
                    OText {
                        width: parent.width
                        text: bubble.ack.text
                        size: 16
                        weight: Font.Medium
                        tracking: -0.16
                        lineSpacing: 3
                        wrapMode: Text.Wrap
                        color: look.text
                    }
                    AckRest {
                        visible: bubble.ack.moreLabel !== ""
                        width: parent.width
                        label: bubble.ack.moreLabel
                        rest: bubble.ack.more
                    }
                    OOrigin {
                        objectName: "origin"
                        visible: look.showsOrigin
                        source: bubble.ack.origin
                        actor: bubble.ack.by
                        via: bubble.ack.hasVia ? bubble.ack.via : undefined
                        trace: bubble.ack.hasTrace ? bubble.ack.trace : undefined
                        label: bubble.ack.originWord
                    }
                    Row {
                        visible: bubble.ack.actions.length > 0
                        topPadding: 4
                        spacing: 8
                        Repeater {
                            model: bubble.ack.actions
                            OButton {
                                required property string modelData
                                required property int index
                                objectName: "action " + modelData
                                text: modelData
                                kind: look.actionKind(index)
                                small: true
                                ink: look.onInk
                                onClicked: bubble.comm.press(bubble.ackId, index)
                            }
                        }
                    }
                }

                Item {
                    id: close
                    objectName: "close"
                    visible: look.closable
                    width: 11
                    height: 11
                    OSymbol {
                        anchors.fill: parent
                        name: "xmark"
                        size: 11
                        weight: Font.Bold
                        color: look.text
                        opacity: 0.6
                    }
                    MouseArea {
                        // A little more than the glyph, for a pointer that is nearly there.
                        anchors.fill: parent
                        anchors.margins: -4
                        onClicked: bubble.comm.dismiss(bubble.ackId)
                    }
                }
            }
        }

        Rectangle {
            objectName: "badge"
            visible: look.badge
            x: -8
            y: -8
            width: 24
            height: 24
            radius: 12
            color: O.error
            OText {
                anchors.centerIn: parent
                text: "!"
                size: 14
                weight: Font.ExtraBold
                color: O.white
            }
        }

        OHandNote {
            objectName: "aside"
            visible: bubble.ack.aside !== ""
            x: -10
            y: turned.height - height + 18
            text: bubble.ack.aside
            size: 22
            tilt: -6
            color: O.ink
        }
    }
}
