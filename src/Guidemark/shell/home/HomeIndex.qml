pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Guidemark
import OrmselUI

// The twelve chapters, one row each under a hairline. The row under the
// pointer takes a soft ground and an arrow slides in while the other rows'
// lines dim; a click opens the chapter with a spring.
Item {
    id: index

    required property HomeState visit

    implicitHeight: rows.height

    Column {
        id: rows

        width: index.width

        Repeater {
            model: Chapters.rows

            Column {
                id: entry

                required property chapterMeta modelData
                readonly property bool hot: index.visit.hover.hot === modelData.slug
                readonly property bool dim: index.visit.hover.lit && !hot

                width: rows.width

                T.AbstractButton {
                    id: row
                    objectName: "index-" + entry.modelData.slug

                    width: parent.width
                    implicitHeight: Math.max(title.y + title.height, line.y + line.height) + 14
                    focusPolicy: Qt.TabFocus
                    onClicked: Book.go(entry.modelData.slug, OAnim.house)

                    HoverHandler {
                        onHoveredChanged: hovered ? index.visit.hover.enter(entry.modelData.slug)
                                                  : index.visit.hover.leave(entry.modelData.slug)
                    }

                    OFocusRing { shown: row.visualFocus; controlRadius: 12 }

                    background: Rectangle {
                        radius: 12
                        color: entry.hot ? O.soft : O.alpha(O.soft, 0)
                        Behavior on color { OColorAnimation { motion: OAnim.indexHover } }
                    }

                    OText {
                        id: num
                        x: 12
                        y: title.y + title.baselineOffset - baselineOffset
                        width: 30
                        text: entry.modelData.num
                        face: "mono"
                        size: 13
                        weight: Font.DemiBold
                        color: O.magma
                    }
                    OText {
                        id: title
                        x: num.x + 30 + 18
                        y: 14
                        width: 260
                        wrapMode: Text.WordWrap
                        text: entry.modelData.title
                        size: 24
                        weight: Font.Bold
                        tracking: -0.6
                    }
                    OText {
                        id: line
                        objectName: "line"
                        x: title.x + 260 + 18
                        y: title.y + title.baselineOffset - baselineOffset
                        // The spacer before the arrow keeps its least width of 8,
                        // with the row's 18 on either side of it.
                        width: arrow.x - 18 - 8 - 18 - x
                        wrapMode: Text.WordWrap
                        text: entry.modelData.line
                        style: OType.Small
                        color: entry.dim ? O.alpha(O.slate, 0.5) : O.inkSoft
                        Behavior on color { OColorAnimation { motion: OAnim.indexHover } }
                    }
                    OText {
                        id: arrow
                        objectName: "arrow"
                        x: row.width - 12 - implicitWidth
                        y: title.y + title.baselineOffset - baselineOffset
                        text: "\u2192"
                        size: 20
                        weight: Font.DemiBold
                        color: O.magma
                        opacity: entry.hot ? 1 : 0
                        transform: Translate {
                            x: entry.hot ? 0 : -8
                            Behavior on x { OAnimation { motion: OAnim.indexHover } }
                        }
                        Behavior on opacity { OAnimation { motion: OAnim.indexHover } }
                    }
                }
                OHairline {
                    width: parent.width
                    height: 1
                    color: O.mist
                }
            }
        }
    }

    OArt {
        anchors.right: parent.right
        y: -170
        width: 150
        opacity: 0.9
        name: "31-good-ideas-spread"
    }
}
