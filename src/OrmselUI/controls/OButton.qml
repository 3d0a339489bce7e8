import QtQuick
import OrmselUI

// The book's action button: primary (magma), secondary (outlined) or ghost
// (solid ink on paper, solid white on ink), normal or small, on paper or on
// ink. Under the pointer the fill changes and the button rises one point; a
// press sets it back down. Disabled it draws at half opacity, and its fill
// still follows the pointer.
OButtonBase {
    id: button

    property alias kind: look.kind
    property bool small: false
    // On an ink ground. (QML would read `onInk` as a signal handler.)
    property bool ink: false
    readonly property bool hover: hoverHandler.hovered
    // How far it has risen, in points: 1 under the pointer.
    readonly property real lift: -rise.y

    leftPadding: small ? 12 : 16
    rightPadding: small ? 12 : 16
    topPadding: small ? 7 : 10
    bottomPadding: small ? 7 : 10
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.5

    OButtonStyle {
        id: look
        ink: button.ink
        hover: hoverHandler.hovered
        enabled: button.enabled
        pressed: button.pressed
    }

    // Still tracks the pointer while the button is disabled.
    HoverHandler { id: hoverHandler }

    // Carries the animated lift. The lift moves what is drawn, not the button,
    // so the pointer stays over it.
    Item {
        id: rise
        visible: false
        y: look.lifted ? -1 : 0
        Behavior on y {
            enabled: look.animated
            OAnimation { motion: OAnim.quick }
        }
    }

    background: Rectangle {
        radius: button.small ? 8 : O.radius.s
        color: look.fill
        // A clear border is no border: a Rectangle would still inset its fill for it.
        border.width: O.lineWidth(look.border.a > 0 ? 1.5 : 0, Screen.devicePixelRatio)
        border.pixelAligned: false
        border.color: look.border
        transform: Translate { y: rise.y }
        Behavior on color {
            enabled: look.animated
            OColorAnimation { motion: OAnim.quick }
        }
    }

    OFocusRing {
        shown: button.visualFocus
        controlRadius: button.small ? 8 : 10
        transform: Translate { y: rise.y }
    }

    contentItem: OText {
        text: button.text
        size: button.small ? 13 : 15
        weight: Font.DemiBold
        tracking: -0.07
        color: look.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        transform: Translate { y: rise.y }
    }
}
