import QtQuick
import QtQuick.Layouts
import OrmselUI

// Delegates below read ids of this file; the linter of Qt 6.4 cannot see
// through a delegate's boundary, though the engine can.
// qmllint disable unqualified

// What flips between the web book and this window: a header row, then one
// row per topic. The topics take the width of the widest one; the web and
// the Mac answers share the rest equally and wrap, the Mac column darker.
GridLayout {
    id: grid

    required property var flips

    columns: 3
    columnSpacing: 24
    rowSpacing: 10

    OText {
        text: ""
        style: "label"
        color: O.slate
    }
    OText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: "Web"
        style: "label"
        color: O.slate
    }
    OText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        text: "Mac"
        style: "label"
        color: O.slate
    }

    Repeater {
        model: grid.flips

        OText {
            required property var modelData
            required property int index
            objectName: "topic"
            Layout.row: index + 1
            Layout.column: 0
            text: modelData.topic
            size: 15
            weight: Font.DemiBold
        }
    }
    Repeater {
        model: grid.flips

        OText {
            required property var modelData
            required property int index
            objectName: "web"
            Layout.row: index + 1
            Layout.column: 1
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            wrapMode: Text.WordWrap
            text: modelData.web
            style: "small"
            color: O.inkSoft
        }
    }
    Repeater {
        model: grid.flips

        OText {
            required property var modelData
            required property int index
            objectName: "mac"
            Layout.row: index + 1
            Layout.column: 2
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            wrapMode: Text.WordWrap
            text: modelData.mac
            style: "small"
        }
    }
}
