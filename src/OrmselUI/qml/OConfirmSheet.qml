import QtQuick
import QtQuick.Templates as T
import OrmselUI

// Shows its content (an OConfirm) as a sheet over the window while
// `isPresented` is true, with no backdrop of its own: only the card is drawn,
// with the soft shadow a sheet's window casts, so a white card still stands
// off a white page. The page beneath takes no clicks meanwhile. Neither Escape nor a click
// outside closes it; the caller sets `isPresented` to false in `decided`.
//
//   OConfirmSheet {
//       isPresented: page.gate
//       OConfirm { ...; onDecided: go => page.decide(go) }
//   }
T.Popup {
    id: sheet

    property bool isPresented: false

    visible: isPresented
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: false
    closePolicy: T.Popup.NoAutoClose
    focus: true
    padding: 0

    // Layers of faint ink, each a little larger: a soft shadow, 8 points down,
    // that the software renderer can draw.
    background: Item {
        Repeater {
            model: 16
            Rectangle {
                required property int index
                anchors.fill: parent
                anchors.margins: -1.5 * index
                anchors.topMargin: 8 - 1.5 * index
                anchors.bottomMargin: -8 - 1.5 * index
                radius: O.radius.l + 1.5 * index
                color: O.alpha(O.ink, 0.008)
            }
        }
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
}
