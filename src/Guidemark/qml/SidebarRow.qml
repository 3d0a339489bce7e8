import QtQuick
import OrmselUI

// The window's sidebar row: the design system's row, with one difference: it
// stays in the keyboard focus loop, and shows a ring while it has the focus.
OSidebarRow {
    id: row

    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true

    Rectangle {
        // Over the whole row, not inside the label the caller gives.
        parent: row
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: O.alpha(O.magma, 0.5)
        visible: row.visualFocus
    }
}
