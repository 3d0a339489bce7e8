import QtQuick
import QtQuick.Templates as T

// Shows its content (an OConfirm) as a sheet over the window while
// `isPresented` is true, with no backdrop of its own: only the card is drawn.
// The page beneath takes no clicks meanwhile. Neither Escape nor a click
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
    background: null

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
}
