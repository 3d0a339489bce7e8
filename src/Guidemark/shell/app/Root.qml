import QtQuick
import QtQuick.Templates as T
import Guidemark
import OrmselUI

// The window's content: the sidebar, and the page with the corner stack laid
// over it (never over the sidebar), so bubbles show on every page.
T.SplitView {
    id: root

    orientation: Qt.Horizontal
    palette.highlight: O.magma
    palette.windowText: O.ink
    palette.text: O.ink

    // The divider: a hairline, grabbed as a desktop's split view is, a few
    // points either side of it, with the resize cursor.
    handle: Rectangle {
        id: divider

        implicitWidth: 1
        color: O.mist
        containmentMask: grab

        // The split view shows the resize cursor wherever its handle
        // contains the pointer.
        Item {
            id: grab
            objectName: "dividerGrab"
            x: -4
            width: 9
            height: divider.height
        }
    }

    Sidebar {
        T.SplitView.minimumWidth: 200
        T.SplitView.preferredWidth: 230
    }

    Item {
        objectName: "detail"
        T.SplitView.fillWidth: true

        Page {
            objectName: "router"
            anchors.fill: parent
            slug: Book.page
        }
        // Hand-written reactions fly here: above the page, so no scroll view
        // or card clips them, and below the corner stack.
        ReactLayer {
            objectName: "reactions"
            anchors.fill: parent
        }
        OAckStack {
            objectName: "corner"
            anchors.fill: parent
            comm: Book.comm
        }
    }
}
