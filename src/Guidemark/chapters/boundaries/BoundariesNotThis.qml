pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// Eight temptations, struck through. The one under the pointer greys and
// shows what the brand is instead, rising into place; one at a time, so
// moving straight to the next cell lights the next and nothing else.
AdaptiveGrid {
    id: grid

    required property BoundariesChapter chapter

    minimum: 230
    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        model: grid.chapter.notThis

        Column {
            id: cell
            objectName: "notThis" + index

            required property notThisWord modelData
            required property int index
            readonly property bool revealed: grid.chapter.hover.hot === index

            topPadding: 8
            bottomPadding: 8
            spacing: 4

            HoverHandler {
                onHoveredChanged: hovered ? grid.chapter.hover.enter(cell.index) : grid.chapter.hover.leave(cell.index)
            }

            OText {
                objectName: "label"
                width: parent.width
                wrapMode: Text.WordWrap
                text: cell.modelData.label
                size: 24
                weight: Font.Bold
                tracking: -0.6
                strikethrough: true
                strikeColor: O.magma
                color: cell.revealed ? O.slate : O.ink
                Behavior on color { OColorAnimation { motion: OAnim.easeOut(0.18) } }
            }
            OText {
                objectName: "instead"
                width: parent.width
                wrapMode: Text.WordWrap
                text: cell.modelData.instead
                size: 15
                weight: Font.Medium
                color: O.magma
                opacity: cell.revealed ? 1 : 0
                transform: Translate {
                    y: cell.revealed ? 0 : 6
                    Behavior on y { OAnimation { motion: OAnim.easeOut(0.18) } }
                }
                Behavior on opacity { OAnimation { motion: OAnim.easeOut(0.18) } }
            }
        }
    }
}
