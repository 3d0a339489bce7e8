import QtQuick
import OrmselUI

// Delegates below read ids of this file; the linter of Qt 6.4 cannot see
// through a delegate's boundary, though the engine can.
// qmllint disable unqualified

// A whole number in sans 56 bold whose digits each stand in a cell as wide as
// the widest digit, so the number keeps its width while it counts.
Row {
    id: counter

    property int value: 0

    baselineOffset: cells.count > 0 && cells.itemAt(0) ? cells.itemAt(0).baselineOffset : 0

    FontMetrics {
        id: metrics
        font.family: OFonts.sansFamily
        font.pixelSize: 56
        font.weight: Font.Bold
    }
    // Tracking -2 between the digits, as the number would set it.
    readonly property real cell: Math.max(...Array.from("0123456789", d => metrics.advanceWidth(d))) - 2

    Repeater {
        id: cells
        model: String(counter.value).split("")

        OText {
            required property string modelData
            width: counter.cell
            horizontalAlignment: Text.AlignHCenter
            text: modelData
            size: 56
            weight: Font.Bold
        }
    }
}
