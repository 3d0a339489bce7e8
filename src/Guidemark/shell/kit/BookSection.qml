import QtQuick
import Guidemark
import OrmselUI

// One numbered section of a page: a hairline above, the small magma number
// (or a word), the title, an optional lede, and the content, 28 apart. It
// enters with the book's `Reveal`.
//
//   BookSection {
//       head: page.chapter.sections.palette      // a chapter's heading, from its C++ table
//       Rules { … }
//       Compare { … }
//   }
//   BookSection { num: "The mix"; title: "…" }  // or its words one by one; leave lede out for none
//
// The section spans the page column; content that should wrap sets
// `width: parent.width`. Below the first screen of a page shown at once, the
// content is built just after the page's first frame (see OFoldSection).
OFoldSection {
    id: section

    property sectionHead head
    property string num: head.num
    property string title: head.title
    // A text, or undefined for no paragraph; an empty text still takes its place.
    property var lede: head.hasLede ? head.lede : undefined

    contentParent: stack
    width: parent ? parent.width : 0
    implicitHeight: stack.implicitHeight + 128
    opacity: reveal.fade
    transform: Translate { y: reveal.rise }

    // The section's own parts; what its user declares is its content.
    data: [
        Reveal { id: reveal },

        Column {
            id: stack

            y: 64
            width: parent.width
            spacing: 28

            Column {
                width: parent.width
                spacing: 10

                OText {
                    text: section.num
                    face: "mono"
                    size: 13
                    weight: Font.DemiBold
                    color: O.magma
                }
                OText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: section.title
                    size: 36
                    weight: Font.Bold
                    tracking: -1.1
                    lineSpacing: -2
                }
                OText {
                    visible: section.lede !== undefined
                    width: Math.min(parent.width, 640)
                    wrapMode: Text.WordWrap
                    text: section.lede ?? ""
                    style: OType.Body
                    color: O.inkSoft
                }
            }
        },

        OHairline {
            width: parent.width
            height: 1
            color: O.mist
        }
    ]
}
