import QtQuick
import OrmselUI

// Stands in for content that is empty, loading, done, broken or down for
// maintenance: a coloured dot, the state's name, a title, an optional detail
// and whatever the block holds, pressed to the bottom of a white card at
// least 220 high, with an illustration peeking in at the top right corner
// that tilts while the pointer is over the card. A block that is loading when
// it is shown pulses its dot. An error has a red border and no illustration.
//
//   OStateBlock {
//       width: 360
//       kind: StateBlockLook.Loading
//       title: "Fetching your invoices"
//       detail: "This takes a few seconds." // absent while undefined
//       ground: O.soft                     // the colour behind the block, for its corners
//       OButton { text: "Cancel"; kind: OButtonStyle.Secondary; small: true }
//   }
Item {
    id: block

    property alias kind: look.kind
    property string title
    property var detail
    property color ground: O.white
    default property alias content: extra.data
    readonly property bool hover: pointer.hovered

    implicitWidth: 28 + Math.max(label.implicitWidth, heading.implicitWidth, note.implicitWidth,
                                 extra.implicitWidth) + 28
    implicitHeight: Math.max(220, 28 + column.height + 28)

    StateBlockLook {
        id: look
        detail: block.detail
    }

    OAppear {
        id: appear
        onAppeared: look.appeared()
    }

    HoverHandler { id: pointer }

    // The illustration's tilt: it leans and straightens without overshoot.
    OSpringValue {
        id: tilt
        response: 0.3
        damping: 1
        target: pointer.hovered ? -4 : 0
    }

    // The loading dot's opacity, between full and 0.3, 0.6 s each way, for as
    // long as the block is shown.
    QtObject {
        id: pulse
        property real value: 1
    }
    SequentialAnimation {
        running: look.pulses && appear.shown
        loops: Animation.Infinite
        OAnimation { target: pulse; property: "value"; to: 0.3; motion: OAnim.pulse }
        OAnimation { target: pulse; property: "value"; to: 1; motion: OAnim.pulse }
    }

    ORoundedClip {
        anchors.fill: parent
        radius: O.radius.m
        ground: block.ground

        Rectangle {
            anchors.fill: parent
            radius: O.radius.m
            color: O.white
            border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
            border.pixelAligned: false
            border.color: look.border
        }

        Column {
            id: column
            x: 28
            y: block.height - 28 - height
            width: block.width - 56
            spacing: 6

            Rectangle {
                objectName: "dot"
                width: 8
                height: 8
                radius: 4
                color: look.dot
                opacity: look.pulses ? pulse.value : 1
            }
            OText {
                id: label
                text: look.label
                style: OType.Label
                color: O.slate
            }
            OText {
                id: heading
                width: parent.width
                text: block.title
                size: 22
                weight: Font.DemiBold
                tracking: -0.33
                wrapMode: Text.Wrap
            }
            OText {
                id: note
                visible: look.hasDetail
                width: parent.width
                text: look.hasDetail ? block.detail : ""
                style: OType.Body
                color: O.inkSoft
                wrapMode: Text.Wrap
            }
            Item {
                id: extra
                visible: children.length > 0
                width: parent.width
                implicitWidth: childrenRect.x + childrenRect.width
                height: childrenRect.y + childrenRect.height
            }
        }

        // Hangs 10 past the right edge and 6 over the top; the clip cuts it there.
        OArt {
            objectName: "art"
            visible: look.art !== ""
            name: look.art
            width: 120
            x: block.width - width + 10
            y: -6
            rotation: tilt.value
        }
    }
}
