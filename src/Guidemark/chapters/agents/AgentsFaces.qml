import QtQuick
import Guidemark
import Guidemark.chapters.agents
import OrmselUI

// A logo may stand beside the name, outside the tile; a face never. The
// marks stay in the text face; only the faces are drawn as colour emoji.
Compare {
    id: faces

    required property AgentsChapter chapter

    leftLabel: "Yes"
    rightLabel: "Never"

    l: Repeater {
        model: faces.chapter.allowed

        Row {
            id: yes

            required property agentsBeside modelData

            spacing: 10

            OAgentTag {
                anchors.verticalCenter: parent.verticalCenter
                actor: yes.modelData.actor
                size: AgentTagLook.M
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: yes.modelData.actor.name
                size: 15
                weight: Font.DemiBold
            }
            OText {
                objectName: "mark"
                anchors.verticalCenter: parent.verticalCenter
                text: yes.modelData.mark
                color: O.slate
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: yes.modelData.stamp
                style: OType.Mono
                size: 12
            }
        }
    }

    r: Repeater {
        model: faces.chapter.costumes

        Row {
            id: never

            required property agentsCostume modelData

            spacing: 10

            OText {
                objectName: "face"
                anchors.verticalCenter: parent.verticalCenter
                text: never.modelData.emoji
                face: "emoji"
                size: 26
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: never.modelData.text
                size: 15
                weight: Font.DemiBold
                color: O.slate
                strikethrough: true
                strikeColor: O.magma
            }
        }
    }
}
