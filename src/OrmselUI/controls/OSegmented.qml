pragma ComponentBehavior: Bound
import QtQuick
import OrmselUI

// A row of labels of which one is selected, marked by an ink pill. The caller
// owns `selection`: a tap reports `selected(value)` and the caller writes it
// back. The pill glides to a tapped cell and jumps when the selection changes
// from outside; a selection that matches no option shows no pill.
//
//   OSegmented {
//       options: [{value: "route", label: "Route"}, {value: "panel", label: "Panel"}]
//       selection: page.mode
//       onSelected: value => page.mode = value
//   }
Item {
    id: segmented

    property var options: []
    property var selection
    signal selected(var value)

    // The cell of the selection, or -1 when no option has that value.
    readonly property int current: glide.current
    readonly property Item currentCell: current >= 0 ? selectedCell.item : null

    ORepeated {
        id: selectedCell
        repeater: cells
        index: segmented.current
    }

    SegmentedGlide {
        id: glide
        options: segmented.options
        selection: segmented.selection
        settling: pillX.running || pillWidth.running
        onChosen: value => segmented.selected(value)
    }

    implicitWidth: row.implicitWidth + 6
    implicitHeight: row.implicitHeight + 6

    Rectangle {
        anchors.fill: parent
        radius: O.radius.s
        color: O.soft
    }

    OSpringValue {
        id: pillX
        response: 0.25
        damping: 0.85
        target: segmented.currentCell ? segmented.currentCell.x : 0
        enabled: glide.glides
    }
    OSpringValue {
        id: pillWidth
        response: 0.25
        damping: 0.85
        target: segmented.currentCell ? segmented.currentCell.width : 0
        enabled: glide.glides
    }

    Rectangle {
        objectName: "pill"
        visible: segmented.currentCell !== null
        x: row.x + pillX.value
        y: row.y
        width: pillWidth.value
        height: row.height
        radius: 8
        color: O.ink
    }

    Row {
        id: row
        x: 3
        y: 3
        spacing: 2

        Repeater {
            id: cells
            model: segmented.options

            Item {
                id: cell
                required property var modelData
                required property int index
                readonly property bool on: index === segmented.current

                objectName: "cell " + index

                implicitWidth: label.implicitWidth + 28
                implicitHeight: label.implicitHeight + 14

                OText {
                    id: label
                    anchors.centerIn: parent
                    text: cell.modelData.label
                    size: 13
                    weight: Font.DemiBold
                    color: cell.on ? O.white : O.ink
                    Behavior on color {
                        enabled: glide.reporting
                        OColorAnimation { motion: OAnim.segment }
                    }
                }

                TapHandler { onTapped: glide.choose(cell.modelData.value) }
            }
        }
    }
}
