import QtQuick
import Guidemark
import OrmselUI

// Clear, dry and weird as one bar of three segments, rounded at its outer
// corners only. The 70 segment takes every point the other two do not need;
// each segment is at least 60 wide and never narrower than its words.
ORoundedClip {
    id: ratio

    required property CharacterChapter chapter
    readonly property list<real> widths: chapter.ratioWidths(width, [clear.need, dry.need, weird.need])

    height: 90
    radius: 14
    ground: O.white

    Row {
        height: parent.height
        spacing: 4

        Segment { id: clear; row: ratio.chapter.segments[0]; width: ratio.widths[0] ?? 0 }
        Segment { id: dry; row: ratio.chapter.segments[1]; width: ratio.widths[1] ?? 0 }
        Segment { id: weird; row: ratio.chapter.segments[2]; width: ratio.widths[2] ?? 0 }
    }

    // One segment: its share over its label, at the bottom leading corner.
    component Segment: Rectangle {
        id: segment

        // A row of the chapter's segments: percent, label and colours.
        required property ratioSegment row
        // What its words take with their padding.
        readonly property real need: words.implicitWidth

        objectName: "segment" + row.percent
        height: 90
        color: row.background

        Column {
            id: words
            anchors.bottom: parent.bottom
            padding: 14
            spacing: 2

            OText {
                text: segment.row.percent
                size: 28
                weight: Font.Bold
                color: segment.row.foreground
            }
            OText {
                text: segment.row.label
                maximumLineCount: 1
                size: 12
                weight: Font.DemiBold
                color: segment.row.foreground
            }
        }
    }
}
