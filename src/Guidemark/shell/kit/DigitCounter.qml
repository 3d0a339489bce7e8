pragma ComponentBehavior: Bound
import QtQuick
import OrmselUI

// A whole number in the sans (56 bold unless told) whose characters
// (`digits`, one per cell) each stand in a cell `cell` wide (the widest
// digit's), so the number keeps its width while it counts. The cells are
// made once per number of digits; counting only changes their text.
Row {
    id: counter

    property var digits: []
    property real cell: 0
    property real size: 56
    property int weight: Font.Bold

    baselineOffset: first.item ? first.item.baselineOffset : 0

    ORepeated {
        id: first
        repeater: cells
        index: 0
    }

    Repeater {
        id: cells
        model: counter.digits.length

        OText {
            required property int index
            width: counter.cell
            horizontalAlignment: Text.AlignHCenter
            text: counter.digits[index]
            size: counter.size
            weight: counter.weight
        }
    }
}
