pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.type
import OrmselUI

// The seven steps of the scale, one row each, its name and size, a sample
// and its use standing on one first baseline. A sample keeps to one line: it
// shrinks to fit, to half its size at most, its tracking with it.
Column {
    id: ramp

    required property TypeChapter chapter

    Repeater {
        model: ramp.chapter.ramp

        Item {
            id: row
            objectName: "step-" + modelData.name

            required property typeRampRow modelData
            required property int index
            readonly property real firstBaseline: Math.max(name.baselineOffset, sample.baselineOffset,
                                                      use.baselineOffset)
            readonly property typeLineFit fit: ramp.chapter.fitRow(index, sample.width)

            width: ramp.width
            implicitHeight: Math.max(naming.y + naming.height, sample.y + sample.height, use.y + use.height) + 12

            Column {
                id: naming

                y: 12 + row.firstBaseline - name.baselineOffset
                width: 120
                spacing: 2

                OText {
                    id: name
                    text: row.modelData.name
                    size: 14
                    weight: Font.DemiBold
                }
                OText {
                    objectName: "meta"
                    text: row.modelData.meta
                    style: OType.Mono
                    size: 11
                }
            }

            OText {
                id: sample
                objectName: "sample"

                x: 120 + 20
                y: 12 + row.firstBaseline - baselineOffset
                // Across from the use: 20 either side of a spacer of at least 8.
                width: Math.max(0, row.width - x - 20 - 8 - 20 - 220)
                elide: row.fit.cut ? Text.ElideRight : Text.ElideNone
                text: row.modelData.sample.text
                size: row.fit.size
                weight: row.modelData.sample.weight
                tracking: row.fit.tracking
                upper: row.modelData.sample.upper
            }

            OText {
                id: use

                x: row.width - 220
                y: 12 + row.firstBaseline - baselineOffset
                width: 220
                wrapMode: Text.WordWrap
                text: row.modelData.use
                style: OType.Small
                color: O.slate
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
