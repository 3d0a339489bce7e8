import QtQuick
import QtQuick.Controls.Basic as Controls
import OrmselUI

// The page the home page and every chapter stand on: a white page that
// scrolls, whose column is at most 1280 wide less a 40 gutter on either side
// (so text is at most 1200 wide) and is centred in wider windows. What it
// holds is the column's content, top to bottom, with no spacing between.
//
//   PageFrame {
//       HomeHero { width: parent.width }
//       BookSection { … }
//   }
Rectangle {
    id: frame

    default property alias content: column.data
    // The scrolling page, for whoever must move it.
    readonly property alias flickable: page

    color: O.white

    Controls.ScrollView {
        anchors.fill: parent

        Flickable {
            id: page
            objectName: "page"

            clip: true
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column

                x: (page.width - width) / 2
                width: Math.min(page.width, O.page.max) - 2 * O.page.gutter
                spacing: 0
            }
        }
    }
}
