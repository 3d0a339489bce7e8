import QtQuick
import OrmselUI

// Qt 6.4's Loader cannot make a component bound to its file, so this file
// leaves its components unbound; the linter then cannot follow an id into
// them, though the engine finds it in this file. Each line that reads one
// says so.

// What the store is saying right now, over every page: the column of
// bubbles in the window's upper trailing corner and, while there is an
// incident, the incident panel at the trailing edge. Lay it over the page,
// filling the window; only the drawn bubbles and the panel take the pointer,
// everywhere else the page keeps it.
//
//   OAckStack { anchors.fill: parent; comm: book.comm }
Item {
    id: stack

    required property Comm comm
    // The panel is folded to its tab. Lives as long as the stack: a panel
    // folded by the user stays folded for the next incident.
    property bool collapsed: false

    IncidentHold { id: hold; comm: stack.comm }

    OSpringValue {
        id: trailing
        response: O.houseSpring.response
        damping: O.houseSpring.damping
        target: hold.present && !stack.collapsed ? O.corner.besideIncident : 18
    }

    ListView {
        id: column
        objectName: "column"
        anchors.top: parent.top
        anchors.topMargin: 18
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: trailing.value
        width: O.corner.column
        interactive: false
        spacing: 10
        model: stack.comm.bubbles

        delegate: AckBubble {
            comm: stack.comm // qmllint disable unqualified
            // Entering and leaving, it grows from and shrinks to its top trailing corner.
            transformOrigin: Item.TopRight
        }

        // An instant change (the store cleared at once) has no transition at
        // all: a zero-length one would leave its rows behind.
        add: stack.comm.change.animated ? entering : null
        remove: stack.comm.change.animated ? leaving : null
        displaced: stack.comm.change.animated ? moving : null

        // Each row on its own curve: an answer comes in on the store's
        // spring while the question it answers leaves on an ease-out.
        Transition {
            id: entering
            OAnimation { property: "opacity"; from: 0; to: 1; motion: (entering.ViewTransition.item as AckBubble).change }
            OAnimation { property: "scale"; from: 0.4; to: 1; motion: (entering.ViewTransition.item as AckBubble).change }
        }
        Transition {
            id: leaving
            OAnimation { property: "opacity"; to: 0; motion: (leaving.ViewTransition.item as AckBubble).change }
            OAnimation { property: "scale"; to: 0.4; motion: (leaving.ViewTransition.item as AckBubble).change }
        }
        Transition {
            id: moving
            OAnimation { property: "y"; motion: stack.comm.change }
            // A row that was still coming in when it was pushed finishes its entrance.
            OAnimation { property: "opacity"; to: 1; motion: stack.comm.change }
            OAnimation { property: "scale"; to: 1; motion: stack.comm.change }
        }
    }

    // Made with the first incident and kept from then on: a new incident
    // takes the panel's place without leaving and entering again.
    Loader {
        id: panel
        objectName: "incident"
        // In from the trailing edge and out the same way, with the store's curve.
        property real slide: hold.present ? 0 : 1
        Behavior on slide { OAnimation { motion: stack.comm.change } }

        active: hold.ack !== undefined
        x: stack.width - width + slide * (item ? (item as IncidentPanel).shownWidth : 0)
        width: O.corner.incident
        height: stack.height
        visible: slide < 1

        sourceComponent: IncidentPanel {
            ack: hold.ack // qmllint disable unqualified
            comm: stack.comm // qmllint disable unqualified
            collapsed: stack.collapsed // qmllint disable unqualified
            onToggle: stack.collapsed = !stack.collapsed // qmllint disable unqualified
        }
    }
}
