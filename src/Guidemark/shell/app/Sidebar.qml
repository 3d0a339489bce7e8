pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// The sidebar: the home row with the lockup and the version, then the twelve
// chapters, the current page's row lit.
ScrollArea {
    id: sidebar

    contentWidth: availableWidth
    background: Rectangle { color: O.soft }

    Column {
        id: rows

        width: sidebar.availableWidth
        padding: 10
        topPadding: 44
        spacing: 2

        SidebarRow {
            objectName: "row-home"
            width: rows.width - 20
            on: Book.page === "home"
            onClicked: Book.page = "home"

            Item {
                width: parent.width
                implicitHeight: Math.max(lockup.height, version.height)

                OLockup {
                    id: lockup
                    size: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
                OText {
                    id: version
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "v0.2"
                    style: OType.Mono
                    size: 11
                }
            }
        }

        Item {
            width: rows.width - 20
            implicitHeight: label.height + 24

            OText {
                id: label
                x: 12
                y: 18
                text: "The book"
                style: OType.Label
                color: O.slate
            }
        }

        Repeater {
            model: Chapters.rows

            SidebarRow {
                id: row

                required property chapterMeta modelData

                objectName: "row-" + modelData.slug
                width: rows.width - 20
                on: Book.page === modelData.slug
                onClicked: Book.page = modelData.slug

                Item {
                    width: parent.width
                    implicitHeight: title.height

                    // Number and title stand on the title's first baseline.
                    OText {
                        width: 20
                        y: title.baselineOffset - baselineOffset
                        text: row.modelData.num
                        face: "mono"
                        size: 11
                        color: row.on ? O.magma : O.slate
                    }
                    OText {
                        id: title
                        x: 30
                        width: parent.width - 30
                        wrapMode: Text.WordWrap
                        text: row.modelData.title
                        size: 14
                        weight: row.on ? Font.DemiBold : Font.Normal
                    }
                }
            }
        }
    }
}
