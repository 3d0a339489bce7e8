import QtQuick
import OrmselUI

// The page the home page and every chapter stand on: a white page that
// scrolls, whose column is at most 1280 wide less a 40 gutter on either side
// (so text is at most 1200 wide) and is centred in wider windows. What it
// holds is the column's content, top to bottom, with no spacing between. Its
// sections (BookSection) build their content after the page's first frame
// when the page is made to be shown at once (see OFoldPage).
//
//   PageFrame {
//       HomeHero { width: parent.width }
//       BookSection { … }
//   }
OFoldPage {
    id: frame

    default property alias content: column.data
    // The scrolling page, for whoever must move it.
    readonly property alias flickable: page

    Rectangle {
        anchors.fill: parent
        color: O.white
    }

    ScrollArea {
        anchors.fill: parent
        strayKeys: true

        Flickable {
            id: page
            objectName: "page"

            clip: true
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            // A reader who scrolls before the page is whole meets no empty section.
            onContentYChanged: frame.settle()

            Column {
                id: column

                x: (page.width - width) / 2
                width: Math.min(page.width, O.page.max) - 2 * O.page.gutter
                spacing: 0
            }
        }
    }
}
