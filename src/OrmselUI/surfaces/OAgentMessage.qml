pragma ComponentBehavior: Bound
import QtQuick
import OrmselUI

// One message from an agent: its tile, name, code and time, the body, the
// actions, a handwritten aside pinned to the top corner and a rubber stamp
// that slams onto the bottom corner when it is first shown. The system's own
// messages sit on rose, everyone else's on soft grey. The body is `text`, in
// the body style, or whatever the card holds.
//
//   OAgentMessage {
//       width: 560
//       actor: chapter.agent; time: "09:41"       // a speaker from the cast
//       text: "The migration ran clean on staging."
//       aside: "finally!"; stamp: "Shipped"            // absent while undefined
//       actions: [{label: "Promote", primary: true}, {label: "Hold", disabled: true}]
//       onAct: label => …
//   }
//
// `stamped` says whether the stamp has landed; it lands once in the card's
// life, so a new word on a stamped card shows at once.
Item {
    id: card

    property var actor: null        // anything with code, vendor and name
    property string time
    property var aside
    property var stamp
    property var actions: []        // {label, primary, disabled}, labels distinct
    property string text
    default property alias content: body.data
    readonly property bool stamped: look.stamped

    // An enabled action's button was pressed; the card itself stays as it is.
    signal act(string label)

    implicitWidth: column.x + Math.max(header.implicitWidth, message.implicitWidth, body.implicitWidth,
                                       buttons.implicitWidth) + 20
    implicitHeight: 20 + Math.max(tile.height, column.height) + 20

    AgentMessageLook {
        id: look
        vendor: card.actor ? card.actor.vendor : Vendor.Other
        actions: card.actions
        aside: card.aside
        stamp: card.stamp
        onActed: label => card.act(label)
    }

    Rectangle {
        anchors.fill: parent
        radius: O.radius.m
        color: look.ground
    }

    OAgentTag {
        id: tile
        x: 20
        y: 20
        actor: card.actor
        size: AgentTagLook.M
    }

    Column {
        id: column
        x: tile.x + tile.width + 14
        y: 20
        width: card.width - x - 20
        spacing: 6

        // Name, code and time stand on the name's baseline.
        Item {
            id: header
            readonly property real line: Math.max(name.baselineOffset, code.baselineOffset,
                                                  when.baselineOffset)
            implicitWidth: when.x + when.width
            width: parent.width
            height: Math.max(name.y + name.height, code.y + code.height, when.y + when.height)

            OText {
                id: name
                y: header.line - baselineOffset
                text: card.actor ? card.actor.name : ""
                size: 17
                weight: Font.DemiBold
            }
            OText {
                id: code
                x: name.width + 10
                y: header.line - baselineOffset
                text: card.actor ? card.actor.code : ""
                face: "mono"
                size: 12
                weight: Font.DemiBold
                tracking: 1
                color: O.magma
            }
            OText {
                id: when
                x: code.x + code.width + 10
                y: header.line - baselineOffset
                text: card.time
                style: OType.Mono
                size: 12
            }
        }

        OText {
            id: message
            objectName: "text"
            visible: card.text !== ""
            width: parent.width
            text: card.text
            style: OType.Body
            wrapMode: Text.Wrap
        }

        Item {
            id: body
            visible: children.length > 0
            width: parent.width
            implicitWidth: childrenRect.x + childrenRect.width
            height: childrenRect.y + childrenRect.height
        }

        Row {
            id: buttons
            objectName: "actions"
            visible: look.buttons.length > 0
            topPadding: 8
            spacing: 8

            Repeater {
                model: look.buttons

                OButton {
                    required property var modelData
                    objectName: "action " + modelData.label
                    text: modelData.label
                    kind: modelData.kind
                    small: true
                    enabled: !modelData.disabled
                    onClicked: look.press(modelData.label)
                }
            }
        }
    }

    // The note wraps inside the 150-point frame, less its own 20 on the
    // trailing side, and sits centred in that frame.
    Item {
        visible: look.hasAside
        anchors.top: parent.top
        anchors.right: parent.right
        width: Math.min(150, card.width)
        height: 16 + aside.height

        OHandNote {
            id: aside
            objectName: "aside"
            x: (parent.width - (width + 20)) / 2
            y: 16
            width: Math.min(OFonts.naturalWidth(font, text), parent.width - 20)
            text: look.hasAside ? card.aside : ""
            size: 24
            tilt: -5
            color: O.ink
            wrapMode: Text.Wrap
        }
    }

    // Dropped from 2.4 times its size, invisible and tilted -4°, to full size,
    // opaque and tilted -12°, overshooting on the way; opacity cannot overshoot.
    OSpringValue {
        id: landing
        response: 0.42
        damping: 0.55
        target: look.stamped ? 1 : 0
    }

    ORubberStamp {
        id: stampInk
        objectName: "stamp"
        visible: look.hasStamp
        anchors.right: parent.right
        anchors.rightMargin: 22
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        text: look.hasStamp ? card.stamp : ""
        color: O.magma
        rotation: -4 - 8 * landing.value
        scale: 2.4 - 1.4 * landing.value
        opacity: Math.min(1, Math.max(0, landing.value))

        OAppear { onAppeared: look.land() }
    }
}
