import Guidemark.chapters.agents
import QtQuick
import Guidemark
import OrmselUI

// The agent speaking: its small tile, its name, code and time, and what it
// said in the first person, at the left of the card and at most 620 wide. It
// carries no provenance chip.
Item {
    id: agent

    required property agentsTurn turn

    objectName: "turn-" + turn.trace
    implicitHeight: line.height

    Row {
        id: line
        objectName: "agentLine"

        width: Math.min(620, agent.width)
        spacing: 12

        OAgentTag {
            objectName: "agentTag"
            actor: agent.turn.actor
            size: AgentTagLook.S
        }
        Column {
            width: line.width - 28 - line.spacing
            spacing: 3

            Row {
                spacing: 8

                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: agent.turn.actor.name
                    size: 14
                    weight: Font.DemiBold
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: agent.turn.actor.code
                    face: "mono"
                    size: 11
                    weight: Font.DemiBold
                    color: O.magma
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: agent.turn.time
                    style: OType.Mono
                    size: 11
                }
            }
            OText {
                width: parent.width
                wrapMode: Text.Wrap
                text: agent.turn.text
                style: OType.Body
            }
        }
    }
}
