import QtQuick
import OrmselUI

// A handwritten word out of whatever the user just tapped, gone in about a
// second. Put it inside the control: it fills its parent and sees each tap
// alongside the control's own handling (the control keeps its click).
//
//   OButton {
//       text: "Copy"
//       onClicked: …
//       OReact { line: "Copied."; comm: book.comm }
//   }
//
// `line` is the word for every tap; left undefined, each tap draws a fresh
// reaction. While `comm` is serious (an incident is on screen) no word flies.
// The words are drawn in the window's ReactLayer, above the page and below the
// corner stack, so no scroll view or card clips them; in a window without a
// layer they are drawn over the control itself. They go with the control:
// away with it, and along with it when the page scrolls while they fly.
Item {
    id: react

    property var line
    property Comm comm: null
    readonly property alias seq: state.seq
    readonly property alias flying: state.count

    // The window's layer, or null when the window has none.
    readonly property Item stage: ReactLayer.layer

    anchors.fill: parent

    ReactState {
        id: state
        line: react.line
        comm: react.comm
    }

    TapHandler {
        // On the control itself and with only a passive grab: a handler on an
        // item above the control would take the press from it, and the
        // control would never see its click.
        parent: react.parent
        gesturePolicy: TapHandler.DragThreshold
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onTapped: {
            flight.follow()
            state.tap()
        }
    }

    // Stands on the centre of the control's top edge, where every word
    // starts, and keeps to it on each frame of a flight.
    Item {
        id: flight
        parent: react.stage ?? react

        function follow() {
            const edge = react.mapToItem(flight.parent, react.width / 2, 0)
            flight.x = edge.x
            flight.y = edge.y
        }

        FrameAnimation {
            running: state.count > 0
            onTriggered: flight.follow()
        }
        Repeater {
            model: state
            ReactPop {}
        }
    }
}
