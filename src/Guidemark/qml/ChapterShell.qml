import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Guidemark
import OrmselUI

// The frame of every chapter: a scrolling white page whose column is at most
// 1280 wide with a 40 gutter, the header (kicker, two-line title, lede,
// illustration and note), the chapter's sections, and the footer with the
// closing line and the pager. 0.3 s after it appears, nothing has the keyboard
// focus and the page is at its top.
//
//   ChapterShell {
//       slug: "colour"
//       titleA: "White means white."; titleB: "Magma is punctuation."
//       lede: "…"; art: "06-magnifier-bug"; note: "…"; closing: "…"
//       BookSection { num: "01"; … }
//       BookSection { num: "02"; … }
//   }
Rectangle {
    id: shell

    required property string slug
    required property string titleA
    required property string titleB
    required property string lede
    required property string art
    property string note: ""
    property string closing: ""
    default property alias content: body.data

    readonly property var previous: Chapters.pager(slug, true)
    readonly property var next: Chapters.pager(slug, false)

    color: O.white

    Controls.ScrollView {
        anchors.fill: parent

        Flickable {
            id: page
            objectName: "chapterPage"

            clip: true
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column

                x: (page.width - width) / 2
                width: Math.min(page.width, O.page.max) - 2 * O.page.gutter
                spacing: 0

                // The top anchor.
                Item { width: 1; height: 1 }

                Item {
                    id: header
                    objectName: "header"

                    width: parent.width
                    implicitHeight: 72 + Math.max(left.height, right.height) + 56
                    opacity: entrance.fade
                    transform: Translate { y: entrance.rise }

                    Reveal { id: entrance }

                    Column {
                        id: left

                        y: 72
                        // Across from the note column: 32 either side of a spacer of at least 8.
                        width: header.width - 240 - 72
                        spacing: 22

                        OKicker { text: Chapters.kicker(shell.slug) }
                        Column {
                            width: parent.width
                            spacing: -10

                            OText {
                                width: Math.min(implicitWidth, parent.width)
                                wrapMode: Text.WordWrap
                                text: shell.titleA
                                size: 80
                                weight: Font.Bold
                                tracking: -4.4
                                lineSpacing: -10
                            }
                            OText {
                                width: Math.min(implicitWidth, parent.width)
                                wrapMode: Text.WordWrap
                                text: shell.titleB
                                size: 80
                                weight: Font.Bold
                                tracking: -4.4
                                lineSpacing: -10
                                color: O.magma
                            }
                        }
                        OText {
                            width: Math.min(implicitWidth, parent.width, 640)
                            wrapMode: Text.WordWrap
                            text: shell.lede
                            size: 21
                            lineSpacing: 5
                            color: Chapters.lede
                        }
                    }

                    Column {
                        id: right

                        x: header.width - 240
                        y: 72 + 20
                        width: 240
                        spacing: 6

                        OArt {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 200
                            name: shell.art
                        }
                        OHandNote {
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: shell.note !== ""
                            text: shell.note
                            size: 30
                            tilt: -6
                            color: O.magma
                        }
                    }
                }

                Column {
                    id: body
                    width: parent.width
                }

                Item {
                    id: footer
                    objectName: "footer"

                    width: parent.width
                    implicitHeight: 64 + ending.height + 80

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: O.mist
                    }
                    Column {
                        id: ending

                        y: 64
                        width: parent.width
                        spacing: 32

                        OText {
                            visible: shell.closing !== ""
                            width: Math.min(implicitWidth, parent.width, 720)
                            wrapMode: Text.WordWrap
                            text: shell.closing
                            size: 30
                            weight: Font.Bold
                            tracking: -0.9
                        }
                        Item {
                            width: parent.width
                            implicitHeight: Math.max(previousLink.height, nextLink.height)

                            PagerLink {
                                id: previousLink
                                objectName: "previous"
                                anchors.verticalCenter: parent.verticalCenter
                                destination: shell.previous
                                prev: true
                            }
                            PagerLink {
                                id: nextLink
                                objectName: "next"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                destination: shell.next
                                prev: false
                            }
                        }
                    }
                }
            }
        }
    }

    PageTop {
        id: top
        onDue: page.contentY = page.originY
    }
    Component.onCompleted: top.arm()

    // One end of the pager: a plain button that turns the page with a spring.
    component PagerLink: T.AbstractButton {
        id: link

        required property var destination
        required property bool prev

        implicitWidth: implicitContentWidth
        implicitHeight: implicitContentHeight
        focusPolicy: Qt.StrongFocus
        onClicked: Book.go(link.destination.slug, OAnim.spring(0.5, 0.85))

        contentItem: Column {
            spacing: 4

            OText {
                anchors.left: link.prev ? parent.left : undefined
                anchors.right: link.prev ? undefined : parent.right
                text: link.destination.mono
                style: "mono"
                size: 12
            }
            OText {
                anchors.left: link.prev ? parent.left : undefined
                anchors.right: link.prev ? undefined : parent.right
                text: link.destination.title
                size: 20
                weight: Font.DemiBold
                tracking: -0.3
            }
        }
    }
}
