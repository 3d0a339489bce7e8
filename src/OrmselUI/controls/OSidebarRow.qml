import QtQuick
import OrmselUI

// A selectable row of a navigation sidebar: any label (OText draws in ink),
// a soft magma wash and a short magma bar in the inset to its left when the
// row is the current one, a faint ink wash under the pointer. Clicking it
// reports clicked(); the caller owns `on`. It never takes keyboard focus.
//
//   OSidebarRow { width: parent.width; on: book.page === "type"; onClicked: book.page = "type"
//       OText { text: "Type" } }
OButtonBase {
    id: row

    property bool on: false
    readonly property bool hover: hoverHandler.hovered
    default property alias label: holder.data

    focusPolicy: Qt.NoFocus
    activeFocusOnTab: false
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    HoverHandler { id: hoverHandler }

    contentItem: holder
    Item {
        id: holder
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: O.alpha(O.ink, 0.05)
            // The current row's wash wins, and a change of `on` shows at once.
            visible: !row.on
            opacity: row.hover ? 1 : 0
            Behavior on opacity { OAnimation { motion: OAnim.rowWash } }
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: O.alpha(O.magma, 0.12)
            visible: row.on
        }
        Rectangle {
            objectName: "bar"
            visible: row.on
            x: -6
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: 16
            radius: 2
            color: O.magma
        }
    }
}
