import QtQuick
import QtQuick.Templates as T

// A sidebar row as a list's delegate with the list's chrome taken off: 1
// above and below, 6 in from either edge (where the current row's bar
// stands), and no background or separator of the list's own.
//
//   ListView { delegate: PlainSidebarRow { width: ListView.view.width
//       OSidebarRow { on: page === "type"; onClicked: page = "type"; OText { text: "Type" } } } }
T.Control {
    id: plain

    default property alias row: plain.contentItem

    topPadding: 1
    bottomPadding: 1
    leftPadding: 6
    rightPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.NoFocus
    background: null
}
