import QtQuick
import QtQuick.Templates as T
import OrmselUI

// Plain text over several lines in a white rounded box with a mist ring, its
// height the caller's: the text wraps, scrolls inside, keeps the caret in
// view, and lets the wheel go on to the page once it has nothing more to
// scroll that way. Tab never types: Tab and Ctrl+Tab move the focus on,
// with Shift back, as everywhere else on the page. It never owns the text:
// bind `text` to its owner and write the user's edits back through `edited`.
//
//   OTextEditor {
//       width: parent.width; height: 150; size: 15; weight: Font.Normal
//       text: chapter.draft
//       onEdited: text => chapter.setDraft(text)
//   }
Item {
    id: editor

    property string text
    property real size: 16
    property int weight: Font.Medium
    signal edited(string text)

    implicitWidth: 240
    implicitHeight: 90

    Rectangle {
        anchors.fill: parent
        radius: O.radius.s
        color: O.white
        border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
        border.pixelAligned: false
        border.color: O.mist
    }

    Flickable {
        id: view

        anchors.fill: parent
        anchors.margins: 10
        clip: true
        // The wheel is WheelScroll's, so it can pass on what this cannot use.
        interactive: false
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area
            objectName: "editorArea"

            text: editor.text
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: OFonts.oSans(editor.size, editor.weight)
            color: O.ink
            padding: 0
            selectByMouse: true
            onTextChanged: if (text !== editor.text) editor.edited(text)
            OEmojiFaces { document: area.textDocument }
            // Taken, so no tab is typed; Ctrl+Tab arrives here too.
            Keys.onTabPressed: event => area.moveFocus(!(event.modifiers & Qt.ShiftModifier))
            Keys.onBacktabPressed: area.moveFocus(false)

            function moveFocus(forward: bool) {
                const next = nextItemInFocusChain(forward)
                if (next && next !== area)
                    next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            }
        }
    }

    WheelScroll {
        anchors.fill: view
        flickable: view
        line: metrics.lineSpacing
    }

    FontMetrics {
        id: metrics
        font: area.font
    }
}
