import QtQuick
import Guidemark
import Guidemark.chapters.layout
import OrmselUI

// Qt 6.4's Loader cannot make a component bound to its file, so this file
// leaves its components unbound; the linter then cannot follow an id into
// them, though the engine finds it in this file. Each line that reads one
// says so.

// A title edited where it stands. Showing, it is a plain button with a
// pencil; a tap opens the editor at once on the title as it is. Return and
// "Save Title" save the draft unless it is blank, Escape in the field and
// "Cancel" drop it; either way the editor closes. The editor is built anew
// each time it opens and asks for no keyboard focus of its own.
Item {
    id: edit

    required property LayoutChapter chapter
    readonly property real pencilSize: 17

    implicitHeight: chapter.editing ? editor.height : titleButton.height

    OPlainButton {
        id: titleButton
        objectName: "titleButton"

        anchors.verticalCenter: parent.verticalCenter
        visible: !edit.chapter.editing
        onClicked: edit.chapter.edit()

        contentItem: label
        Item {
            id: label

            implicitWidth: pencil.x + pencil.width
            implicitHeight: Math.max(title.height, pencil.height)

            OText {
                id: title
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                // A long title wraps inside the column, the pencil beside it.
                width: Math.min(OFonts.naturalWidth(font, text), edit.width - 8 - edit.pencilSize)
                wrapMode: Text.Wrap
                text: edit.chapter.title
                size: 24
                weight: Font.Bold
                tracking: -0.6
            }
            // 8 after the widest line the title has once broken, not after
            // the room it was given to break in.
            OSymbol {
                id: pencil
                objectName: "pencil"
                x: title.contentWidth + 8
                anchors.verticalCenter: parent.verticalCenter
                name: "pencil"
                size: edit.pencilSize
                color: O.slate
            }
        }
    }

    Loader {
        id: editor

        anchors.verticalCenter: parent.verticalCenter
        active: edit.chapter.editing

        sourceComponent: Row {
            spacing: 12

            OTextField {
                objectName: "titleField"
                anchors.verticalCenter: parent.verticalCenter
                width: 380
                placeholderText: edit.chapter.words.titlePlaceholder // qmllint disable unqualified
                text: edit.chapter.draft // qmllint disable unqualified
                onTextEdited: edit.chapter.draft = text // qmllint disable unqualified
                onAccepted: edit.chapter.commit() // qmllint disable unqualified
                // A title longer than the field shows from its first letter, not scrolled to its end.
                Component.onCompleted: cursorPosition = 0
                Keys.onEscapePressed: edit.chapter.cancel() // qmllint disable unqualified
            }
            OButton {
                objectName: "saveTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: edit.chapter.words.saveTitle // qmllint disable unqualified
                small: true
                onClicked: edit.chapter.commit() // qmllint disable unqualified
            }
            OButton {
                objectName: "cancelTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: edit.chapter.words.cancel // qmllint disable unqualified
                kind: OButtonStyle.Secondary
                small: true
                onClicked: edit.chapter.cancel() // qmllint disable unqualified
            }
        }
    }
}
