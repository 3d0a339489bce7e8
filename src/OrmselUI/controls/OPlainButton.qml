import QtQuick
import OrmselUI

// A button with no chrome of its own: what it shows is the caller's
// contentItem (and background, for a tile whose whole surface is the
// button), which may read `pressed` and `hovered`. Its whole rectangle takes
// the click; Tab reaches it, Space presses it, and the focus ring follows
// the corners of a Rectangle background.
//
//   OPlainButton {
//       width: parent.width; padding: 14
//       onClicked: chapter.flip(index)
//       background: Rectangle { radius: 12; color: … }
//       contentItem: OText { text: …; wrapMode: Text.WordWrap }
//   }
OButtonBase {
    id: button

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    OFocusRing {
        shown: button.visualFocus
        controlRadius: (button.background as Rectangle)?.radius ?? 0
    }
}
