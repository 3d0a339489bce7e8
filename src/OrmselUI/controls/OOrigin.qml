import QtQuick
import QtQuick.Templates as T
import OrmselUI

// Where a message came from: a tile by source, an optional label and an
// optional trace, and a tooltip that says it in words. `via`, `trace` and
// `label` are absent while undefined; `actor` is anything with code and vendor.
//
//   OOrigin { source: Source.Signal; actor: ack.by; via: "CI"; trace: "tr_0004" }
Row {
    id: origin

    property alias source: look.source  // System unless told
    property var actor: null
    property var via
    property var trace
    property var label
    // False keeps the trace to the tooltip, for a chip set in a frame too
    // narrow to show it beside the tile.
    property bool traceShown: true

    readonly property string tooltip: look.tooltip

    spacing: 6

    OriginLook {
        id: look
        code: origin.actor ? origin.actor.code : ""
        via: origin.via
        trace: origin.trace
    }

    Rectangle {
        visible: origin.source === Source.You
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 6
        color: O.rose
        OText {
            anchors.centerIn: parent
            text: "T"
            size: 12
            weight: Font.ExtraBold
            color: O.magma
        }
    }
    OAgentTag {
        visible: origin.source === Source.Agent
        anchors.verticalCenter: parent.verticalCenter
        actor: origin.actor
        size: AgentTagLook.S
    }
    Item {
        visible: origin.source === Source.System
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        OMark {
            anchors.centerIn: parent
            height: 18
            color: O.ink
        }
    }
    Rectangle {
        visible: origin.source === Source.Signal
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 6
        color: O.soft
        OSymbol {
            anchors.centerIn: parent
            name: "bolt.fill"
            size: 12
            color: O.warning
        }
    }
    OText {
        visible: origin.label !== undefined && origin.label !== null
        anchors.verticalCenter: parent.verticalCenter
        text: visible ? origin.label : ""
        style: OType.Label
        tracking: 0.66
        color: O.slate
    }
    OText {
        visible: look.hasTrace && origin.traceShown
        anchors.verticalCenter: parent.verticalCenter
        text: visible ? origin.trace : ""
        face: "mono"
        size: 11
        color: O.slate
    }

    HoverHandler { id: hover }
    // Centred above the row, as a desktop's tooltip stands.
    T.ToolTip {
        x: parent ? (parent.width - implicitWidth) / 2 : 0
        y: -implicitHeight - 3
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
        margins: 6
        padding: 6
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
        visible: hover.hovered
        delay: 700
        contentItem: OText {
            text: look.tooltip
            size: 12
            color: O.ink
        }
        background: Rectangle {
            color: O.white
            border.color: O.mist
            radius: 4
        }
    }
}
