import QtQuick
import QtQuick.Templates as T
import Guidemark
import OrmselUI

// The frame of every chapter, on the page frame the home page shares: the
// header (kicker, two-line title, lede, illustration and note), the chapter's
// sections, and the footer with the closing line and the pager. 0.3 s after
// it appears, nothing has the keyboard focus and the page is at its top.
//
// The router hands a chapter's page its row of the chapter table (`meta`);
// the page gives its words and its sections:
//
//   ChapterShell {
//       id: page
//       readonly property ColourChapter chapter: ColourChapter {}
//       text: chapter.text
//       BookSection { head: page.chapter.sections.palette; … }
//   }
PageFrame {
    id: shell

    // From the router: this chapter's row of the chapter table.
    required property chapterMeta meta
    readonly property string slug: meta.slug

    // The chapter's words, or each of them on its own.
    property chapterText text
    property string titleA: text.titleA
    property string titleB: text.titleB
    property string lede: text.lede
    property string art: text.art
    property string note: text.note
    property string closing: text.closing
    default property alias sections: body.data

    readonly property pagerLink previous: Chapters.pager(slug, true)
    readonly property pagerLink next: Chapters.pager(slug, false)

    // The top anchor.
    Item { width: 1; height: 1 }

    Item {
        id: header
        objectName: "header"

        width: parent.width
        implicitHeight: 72 + Math.max(left.height, right.y - 72 + right.height) + 56
        opacity: entrance.fade
        transform: Translate { y: entrance.rise }

        Reveal { id: entrance }

        Column {
            id: left
            objectName: "headerWords"

            y: 72
            // Across from the note column: 32 either side of a spacer of at least 8.
            width: header.width - 240 - 72
            spacing: 22

            OKicker {
                objectName: "kicker"
                text: shell.meta.kicker
            }
            PageTitle {
                width: parent.width
                first: shell.titleA
                second: shell.titleB
                size: 80
                tracking: -4.4
                lineSpacing: -10
            }
            OText {
                width: Math.min(OFonts.naturalWidth(font, text), parent.width, 640)
                wrapMode: Text.WordWrap
                text: shell.lede
                size: 21
                lineSpacing: 5
                color: Chapters.lede
            }
        }

        Column {
            id: right
            objectName: "headerArt"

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

        OHairline {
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
                width: Math.min(OFonts.naturalWidth(font, text), parent.width, 720)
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

    PageTop {
        id: top
        onDue: shell.flickable.contentY = shell.flickable.originY
    }
    OAppear { onAppeared: top.arm() }

    // One end of the pager: a plain button that turns the page with a spring.
    component PagerLink: T.AbstractButton {
        id: link

        required property pagerLink destination
        required property bool prev

        implicitWidth: implicitContentWidth
        implicitHeight: implicitContentHeight
        focusPolicy: Qt.StrongFocus
        onClicked: Book.go(link.destination.slug, OAnim.house)

        OFocusRing { shown: link.visualFocus }

        contentItem: Column {
            spacing: 4

            OText {
                anchors.left: link.prev ? parent.left : undefined
                anchors.right: link.prev ? undefined : parent.right
                text: link.destination.mono
                style: OType.Mono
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
