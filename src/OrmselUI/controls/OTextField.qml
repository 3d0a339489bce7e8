import QtQuick
import QtQuick.Templates as T
import OrmselUI

// A single-line text field in the book's input style: a white box whose ring
// shows, first match wins, an error (OFieldInvalid.value from an OField
// around it), keyboard focus, the pointer; a rose halo while focused. A
// read-only field shows its value on a soft fill in a dashed ring: it can be
// neither focused nor edited, yet it is not dimmed. Under a disabled parent
// the text turns placeholder grey on the soft fill.
//
// Bind `text` to the owner and write back from textEdited; Return is accepted().
T.TextField {
    id: input

    readonly property bool invalid: OFieldInvalid.value
    readonly property bool hover: hoverHandler.hovered

    leftPadding: 13
    rightPadding: 13
    topPadding: 11
    bottomPadding: 11
    implicitWidth: 240
    implicitHeight: contentHeight + topPadding + bottomPadding

    font: OFonts.oSans(16, Font.Medium)
    color: look.foreground
    placeholderTextColor: O.placeholder
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: !readOnly
    activeFocusOnPress: !readOnly
    activeFocusOnTab: !readOnly
    onReadOnlyChanged: if (readOnly) focus = false

    OEmojiFaces { input: input }

    OInputStyle {
        id: look
        readOnly: input.readOnly
        enabled: input.enabled
        invalid: input.invalid
        focused: input.activeFocus
        hover: hoverHandler.hovered
    }

    HoverHandler { id: hoverHandler }

    OText {
        x: input.leftPadding
        y: input.topPadding
        width: input.width - input.leftPadding - input.rightPadding
        height: input.height - input.topPadding - input.bottomPadding
        visible: input.length === 0 && input.preeditText === ""
        text: input.placeholderText
        size: 16
        weight: Font.Medium
        color: input.placeholderTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: OFieldFrame { look: look }
}
