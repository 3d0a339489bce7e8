pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// The contrast table, filled column by column: each column is its heading
// and then one cell per pair, so a row's five cells line up across it. The
// chapter computes every ratio and verdict from the pair's two colours.
Grid {
    id: table

    required property ColourChapter chapter
    readonly property var pairs: chapter.pairs

    flow: Grid.TopToBottom
    rows: pairs.length + 1
    columnSpacing: 20
    rowSpacing: 10
    horizontalItemAlignment: Grid.AlignLeft
    verticalItemAlignment: Grid.AlignVCenter

    Head { text: table.chapter.contrastHeads[0] }
    Repeater {
        model: table.pairs
        OText {
            required property contrastPair modelData
            text: modelData.use
            style: OType.Small
        }
    }

    Head { text: table.chapter.contrastHeads[1] }
    Repeater {
        model: table.pairs
        Row {
            id: pair
            objectName: "pair-" + modelData.use

            required property contrastPair modelData

            spacing: 8

            Rectangle {
                objectName: "swatch"
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 28
                radius: 6
                color: pair.modelData.background
                border.width: 1
                border.color: O.mist

                OText {
                    anchors.centerIn: parent
                    text: table.chapter.swatchSample
                    size: 14
                    weight: Font.Bold
                    color: pair.modelData.foreground
                }
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: pair.modelData.label
                style: OType.Mono
                size: 11
            }
        }
    }

    Head { text: table.chapter.contrastHeads[2] }
    Repeater {
        model: table.pairs
        OText {
            objectName: "ratio-" + modelData.use
            required property contrastPair modelData
            text: modelData.ratio
            style: OType.Mono
            size: 12
        }
    }

    Head { text: table.chapter.contrastHeads[3] }
    Repeater {
        model: table.pairs
        Verdict {
            objectName: "text-" + modelData.use
            required property contrastPair modelData
            verdict: modelData.text
        }
    }

    Head { text: table.chapter.contrastHeads[4] }
    Repeater {
        model: table.pairs
        Verdict {
            objectName: "large-" + modelData.use
            required property contrastPair modelData
            verdict: modelData.large
        }
    }

    component Head: OText {
        style: OType.Label
        color: O.slate
    }

    // "pass" in green or "fail" in red, set in capitals.
    component Verdict: OText {
        property var verdict
        text: verdict.word
        size: 11
        weight: Font.Bold
        tracking: 1
        upper: true
        color: verdict.color
    }
}
