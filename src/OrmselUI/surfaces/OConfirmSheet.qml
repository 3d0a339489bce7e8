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

    // A soft shadow, 8 points down, as a sheet's window casts one.
    background: OSoftShadow {
        radius: O.radius.l
        spread: 22.5
        offsetY: 8
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
}
