pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// A list of rules, each a bold title with an optional body line, marked by
// its two-digit number or by a magma dot standing on the title's baseline.
//
//   Rules { items: Colour.rules; numbered: true }    // items: [{title, body}, …]
Column {
    id: rules

    required property var items
    required property bool numbered

    width: Math.min(parent ? parent.width : 720, 720)
    spacing: 14

    Repeater {
        model: rules.items

        Item {
            id: row

            required property var modelData
            required property int index
            readonly property real firstBaseline: block.y + title.y + title.baselineOffset

            width: rules.width
            implicitHeight: block.implicitHeight

            OText {
                visible: rules.numbered
                width: 22
                y: row.firstBaseline - baselineOffset
                text: Chapters.number(row.index + 1)
                style: OType.Mono
                size: 12
            }
            Rectangle {
                visible: !rules.numbered
                y: row.firstBaseline - height
                width: 6
                height: 6
                radius: 3
                color: O.magma
            }
            Column {
                id: block

                // After the marker's frame (22 for a number, the dot's 6) and 12.
                x: rules.numbered ? 34 : 18
                width: parent.width - x
                spacing: 2

                OText {
                    id: title
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: row.modelData.title
                    size: 17
                    weight: Font.DemiBold
                }
                OText {
                    visible: row.modelData.body !== ""
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: row.modelData.body
                    style: OType.Body
                    color: O.inkSoft
                }
            }
        }
    }
}
