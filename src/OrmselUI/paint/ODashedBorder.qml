import QtQuick
import QtQuick.Shapes
import OrmselUI

// A dashed line just inside the edge of a rounded rectangle (a stroke border):
// the read-only ring of a field, the outline of a placeholder. `dash` is in
// points, on then off.
Shape {
    id: border

    property real radius: O.radius.s
    property real lineWidth: 1.5
    property color color: O.mist
    property var dash: [4, 3]

    antialiasing: true

    ShapePath {
        fillColor: "transparent"
        strokeColor: border.color
        strokeWidth: border.lineWidth
        strokeStyle: ShapePath.DashLine
        // Qt measures dashes in line widths.
        dashPattern: border.dash.map(d => d / border.lineWidth)
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.MiterJoin
        PathSvg {
            path: OPaths.roundedRect(border.lineWidth / 2, border.lineWidth / 2, border.width - border.lineWidth,
                                     border.height - border.lineWidth, border.radius - border.lineWidth / 2)
        }
    }
}
