import QtQuick
import Guidemark
import Guidemark.chapters.agents
import OrmselUI

// Qt 6.4's Loader cannot make a component bound to its file, so this file
// leaves its components unbound; the linter then cannot follow an id into
// them, though the engine finds it in this file. Each line that reads one
// says so.

// A session as the book renders it: the header with its workspace, the seven
// turns laid out by who speaks, and a reply box that keeps nothing and sends
// nothing.
Rectangle {
    id: card

    required property AgentsChapter chapter

    implicitHeight: stack.height
    radius: O.radius.m
    color: O.white
    border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
    border.pixelAligned: false
    border.color: O.mist

    Column {
        id: stack
        width: card.width

        Item {
            id: header
            objectName: "sessionHeader"

            width: parent.width
            implicitHeight: Math.max(workspace.height, branch.height, status.height) + 28

            Row {
                id: workspace
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                OAgentTag {
                    anchors.verticalCenter: parent.verticalCenter
                    actor: card.chapter.agent
                    size: AgentTagLook.S
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.chapter.frame.workspace
                    size: 14
                    weight: Font.DemiBold
                }
            }
            OText {
                id: branch
                anchors.right: status.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(OFonts.naturalWidth(font, text), header.width - 28 - workspace.width - status.width - 3 * 8)
                wrapMode: Text.Wrap
                text: card.chapter.frame.branch
                style: OType.Mono
                size: 11
            }
            Row {
                id: status
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Rectangle {
                    objectName: "workingDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: O.success
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.chapter.frame.status
                    style: OType.Small
                }
            }
            OHairline {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: O.mist
            }
        }

        Column {
            id: turns
            objectName: "turns"

            x: 16
            width: parent.width - 32
            topPadding: 16
            bottomPadding: 16
            spacing: 16

            Repeater {
                model: card.chapter.session

                Loader {
                    id: slot

                    required property agentsTurn modelData

                    // The views as properties, not ids: Qt 6.4's compiled
                    // binding below fails with a TypeError looking up the id
                    // of a Component inside this delegate.
                    readonly property Component youTurn: Component {
                        AgentsYouTurn { turn: slot.modelData; actor: card.chapter.you } // qmllint disable unqualified
                    }
                    readonly property Component agentTurn: Component {
                        AgentsAgentTurn { turn: slot.modelData } // qmllint disable unqualified
                    }
                    readonly property Component toolTurn: Component {
                        AgentsToolTurn { turn: slot.modelData; chapter: card.chapter } // qmllint disable unqualified
                    }
                    readonly property Component decisionTurn: Component {
                        AgentsDecisionTurn { turn: slot.modelData; chapter: card.chapter } // qmllint disable unqualified
                    }

                    width: turns.width // qmllint disable unqualified
                    sourceComponent: modelData.byYou ? youTurn
                                   : modelData.byAgent ? agentTurn
                                   : modelData.toolCall ? toolTurn
                                   : decisionTurn
                }
            }
        }

        Item {
            id: reply
            objectName: "replyBox"

            width: parent.width
            implicitHeight: replyRow.height + 28

            OHairline {
                width: parent.width
                height: 1
                color: O.mist
            }
            Row {
                id: replyRow
                x: 14
                y: 14
                spacing: 12

                OField {
                    anchors.verticalCenter: parent.verticalCenter
                    width: reply.width - 28 - 12 - send.width
                    label: card.chapter.frame.replyLabel
                    optional: card.chapter.frame.replyNote

                    // A reply box to look at: it takes no characters, so it
                    // always stands empty with its placeholder.
                    OTextField {
                        objectName: "replyField"
                        width: parent.width
                        placeholderText: card.chapter.frame.replyPlaceholder
                        text: ""
                        validator: GraphemeLimit { limit: 0 }
                    }
                }
                Item {
                    id: send
                    anchors.verticalCenter: parent.verticalCenter
                    width: sendButton.width
                    height: sendButton.height + 20

                    OButton {
                        id: sendButton
                        objectName: "sendButton"
                        y: 20
                        text: card.chapter.frame.send
                    }
                }
            }
        }
    }
}
