pragma ComponentBehavior: Bound
import QtQuick
import OrmselUI

// An incident: a vertical ink tab with a breathing dot, and beside it the
// ink panel down to the window's bottom that says what is wrong,
// who owns it, when it opened and when the next update is due. The tab folds
// the panel away and back; the panel never removes its incident. Laid out
// from the trailing edge: the tab sits `shownWidth` from the right.
Item {
    id: incident

    required property var ack
    property Comm comm
    // Folded to the tab; the owner keeps it and hears `toggle` from the tab.
    property bool collapsed: false
    signal toggle()

    // How much of the trailing edge it covers, the tab included, as it folds.
    readonly property real shownWidth: O.corner.tab + O.corner.panel * fold.value

    width: O.corner.incident

    OSpringValue { id: fold; response: O.houseSpring.response; damping: O.houseSpring.damping; target: incident.collapsed ? 0 : 1 }

    Item {
        id: panel
        objectName: "panel"
        x: O.corner.tab
        y: 60
        width: O.corner.panel
        height: incident.height - 60
        opacity: Math.max(0, Math.min(1, fold.value))
        visible: opacity > 0
        enabled: !incident.collapsed

        Rectangle {
            anchors.fill: parent
            color: O.ink
            // The panel is solid: nothing beneath it hears the pointer.
            MouseArea { anchors.fill: parent; hoverEnabled: true }
        }

        Column {
            x: 24
            y: 24
            width: 292
            spacing: 14

            OText {
                text: "Incident \u00B7 open"
                size: 11
                weight: Font.Bold
                tracking: 2
                upper: true
                color: O.magma
            }
            OText {
                width: parent.width
                text: incident.ack.text
                size: 20
                weight: Font.DemiBold
                tracking: -0.3
                lineSpacing: 2
                wrapMode: Text.Wrap
                color: O.white
            }
            Grid {
                columns: 2
                columnSpacing: 16
                rowSpacing: 8
                verticalItemAlignment: Grid.AlignVCenter

                OText { style: OType.Label; text: "Owner"; color: O.alpha(O.white, 0.6) }
                Row {
                    spacing: 8
                    OAgentTag {
                        anchors.verticalCenter: parent.verticalCenter
                        actor: incident.ack.by
                        size: AgentTagLook.S
                    }
                    OText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: incident.ack.by.name + " " + incident.ack.by.code
                        size: 14
                        weight: Font.DemiBold
                        color: O.white
                    }
                }
                OText { style: OType.Label; text: "Opened"; color: O.alpha(O.white, 0.6) }
                OText { text: incident.ack.time; face: "mono"; size: 13; color: O.white }
                OText {
                    visible: incident.ack.hasNextUpdate
                    style: OType.Label
                    text: "Next update"
                    color: O.alpha(O.white, 0.6)
                }
                OText {
                    visible: incident.ack.hasNextUpdate
                    text: incident.ack.nextUpdate
                    face: "mono"
                    size: 13
                    color: O.white
                }
            }
            Row {
                visible: incident.ack.actions.length > 0
                spacing: 8
                Repeater {
                    model: incident.ack.actions
                    OButton {
                        required property string modelData
                        required property int index
                        objectName: "incident " + modelData
                        text: modelData
                        kind: OButtonStyle.Secondary
                        ink: true
                        onClicked: incident.comm.run(incident.ack.id, index)
                    }
                }
            }
        }
    }

    Item {
        id: tab
        objectName: "tab"
        x: O.corner.panel * (1 - fold.value)
        y: 60
        width: O.corner.tab
        height: tabContent.height + 28

        // Rounded on the left only: the right side runs into the panel or the window's edge.
        Rectangle { anchors.fill: parent; radius: O.radius.s; color: O.ink }
        Rectangle { x: 18; width: 18; height: parent.height; color: O.ink }

        Column {
            id: tabContent
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: 8

            Rectangle {
                id: dot
                objectName: "dot"
                property real pulse
                anchors.horizontalCenter: parent.horizontalCenter
                width: 10
                height: 10
                radius: 5
                color: O.magma
                scale: 1 + 0.4 * pulse
                opacity: 1 - 0.5 * pulse
                // Breathes for as long as the panel is on screen, whatever incident it shows.
                SequentialAnimation on pulse {
                    running: incident.visible
                    loops: Animation.Infinite
                    OAnimation { from: 0; to: 1; motion: OAnim.breath }
                    OAnimation { from: 1; to: 0; motion: OAnim.breath }
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: word.height
                height: 70
                OText {
                    id: word
                    anchors.centerIn: parent
                    text: "Incident"
                    size: 12
                    weight: Font.Bold
                    tracking: 1
                    upper: true
                    color: O.white
                    rotation: -90
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: incident.toggle()
        }
    }
}
