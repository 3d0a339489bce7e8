import QtQuick
import QtQuick.Shapes
import OrmselUI

// Shows what it holds inside a rounded outline: the ratio bar, a mock window,
// a card with an illustration hanging over its corner. Qt Quick clips to
// rectangles only, so the box clips what it holds to its rectangle and paints
// the four corners outside the outline in `ground`, the colour of what lies
// behind it: give it that colour. An optional stroke border is drawn on top.
//
//   ORoundedClip {
//       width: parent.width; height: 90; radius: 14; ground: O.white
//       borderWidth: 1.5; borderColor: O.mist      // or no border
//       Row { anchors.fill: parent; … }
//   }
//
// Unless sized, it is as large as what it holds reaches.
Item {
    id: box

    property real radius: 0
    property color ground: O.white
    property real borderWidth: 0
    property color borderColor: O.mist
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.x + holder.childrenRect.width
    implicitHeight: holder.childrenRect.y + holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        clip: true
    }

    // The rectangle less the rounded outline: just the four corners, reaching
    // a pixel past the box. At a fractional position the clip takes in the
    // whole pixel row or column the box's edge crosses, where a mask that
    // ended on the edge would cover only part of it and let what it holds
    // show past the corners.
    Shape {
        x: -1
        y: -1
        width: box.width + 2
        height: box.height + 2
        visible: box.radius > 0
        antialiasing: true

        ShapePath {
            strokeWidth: -1
            fillColor: box.ground
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: "M0 0 H" + (box.width + 2) + " V" + (box.height + 2) + " H0 Z "
                      + OPaths.roundedRect(1, 1, box.width, box.height, box.radius)
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: box.borderWidth > 0
        radius: box.radius
        color: "transparent"
        border.width: O.lineWidth(box.borderWidth, Screen.devicePixelRatio)
        border.pixelAligned: false
        border.color: box.borderColor
    }
}
