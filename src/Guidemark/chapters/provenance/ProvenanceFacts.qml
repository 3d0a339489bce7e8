pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// Six facts, each on its origin's chip with the trace repeated at the row's
// end. Every chip is handed Claude; only the agent's tile shows who.
Column {
    id: facts

    required property ProvenanceChapter chapter

    width: Math.min(parent ? parent.width : 720, 720)
    spacing: 10

    Repeater {
        model: facts.chapter.facts

        Item {
            id: row

            required property provenanceFact modelData

            objectName: "fact " + modelData.trace
            width: facts.width
            implicitHeight: Math.max(chip.height, words.height, trace.height) + 16

            OOrigin {
                id: chip
                objectName: "chip"
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                source: row.modelData.source
                actor: facts.chapter.claude
                via: row.modelData.via
                trace: row.modelData.trace
                label: row.modelData.label
            }
            OText {
                id: words
                anchors.verticalCenter: parent.verticalCenter
                x: 150 + 14
                width: Math.min(OFonts.naturalWidth(font, text), trace.x - 14 - x)
                wrapMode: Text.WordWrap
                text: row.modelData.text
                style: OType.Body
            }
            OText {
                id: trace
                anchors.verticalCenter: parent.verticalCenter
                x: row.width - width
                text: row.modelData.trace
                style: OType.Mono
                size: 11
            }
            OHairline {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: O.mist
            }
        }
    }
}
