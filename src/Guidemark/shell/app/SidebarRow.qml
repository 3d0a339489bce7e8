import QtQuick
import OrmselUI

// The window's sidebar row: the design system's row, with one difference: it
// stays in the keyboard focus loop, and shows the focus ring while it has the
// focus from the keyboard.
OSidebarRow {
    id: row

    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true

    OFocusRing {
        // Over the whole row, not inside the label the caller gives.
        parent: row
        shown: row.visualFocus
        controlRadius: 8
    }
}
