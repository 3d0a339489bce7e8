import QtQuick
import QtQuick.Controls.Basic as Controls
import Guidemark
import OrmselUI

// The window's content: the sidebar, and the page with the corner stack laid
// over it (never over the sidebar), so bubbles show on every page.
Controls.SplitView {
    id: root

    orientation: Qt.Horizontal
    palette.highlight: O.magma
    palette.windowText: O.ink
    palette.text: O.ink

    handle: Rectangle {
        implicitWidth: 1
        color: O.mist
    }

    Sidebar {
        Controls.SplitView.minimumWidth: 200
        Controls.SplitView.preferredWidth: 230
    }

    Item {
        objectName: "detail"
        Controls.SplitView.fillWidth: true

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
