import QtQuick
import OrmselUI

// Two labelled columns side by side, sharing the width: the left label in
// magma, the right one in slate. Content that should wrap sets
// `width: parent.width`. (The labels cannot be called `left` and `right`:
// every Item has those, as anchor lines.)
//
//   Compare {
//       leftLabel: "Sounds like"; rightLabel: "Never sounds like"
//       l: [OText { … }, OText { … }]
//       r: OText { … }
//   }
Item {
    id: compare

    required property string leftLabel
    required property string rightLabel
    property alias l: leftContent.data
    property alias r: rightContent.data

    width: parent ? parent.width : 0
    implicitHeight: Math.max(leftColumn.implicitHeight, rightColumn.implicitHeight)

    Column {
        id: leftColumn

        width: (compare.width - 24) / 2
        spacing: 12

        OText {
            text: compare.leftLabel
            style: OType.Label
            color: O.magma
        }
        Column {
            id: leftContent
            width: parent.width
            spacing: 12
        }
    }
    Column {
        id: rightColumn

        x: leftColumn.width + 24
        width: (compare.width - 24) / 2
        spacing: 12

        OText {
            text: compare.rightLabel
            style: OType.Label
            color: O.slate
        }
        Column {
            id: rightContent
            width: parent.width
            spacing: 12
        }
    }
}
