import QtQuick
import QtQml.Models
// Qualified, because this book has a `Page` of its own.
import QtQuick.Controls.Basic as Controls
import Guidemark
import OrmselUI

// The book's one window: the Book menu and, below it, the sidebar and the page.
Controls.ApplicationWindow {
    id: window

    width: 1280
    height: 840
    minimumWidth: 980
    minimumHeight: 640
    visible: true
    color: O.white
    title: Book.title

    menuBar: Controls.MenuBar {
        // As low as a desktop's menu bar; the style's own is a toolbar's 40.
        implicitHeight: 28
        delegate: Controls.MenuBarItem { implicitHeight: 28 }

        Controls.Menu {
            id: bookMenu
            objectName: "bookMenu"
            title: "Book"

            Instantiator {
                model: Chapters.rows
                delegate: BookItem {
                    id: item
                    required property var modelData
                    action: Controls.Action {
                        text: item.modelData.menu
                        onTriggered: Book.page = item.modelData.slug
                    }
                }
                onObjectAdded: (index, item) => bookMenu.insertItem(index, item)
                onObjectRemoved: (index, item) => bookMenu.removeItem(item)
            }
            Controls.MenuSeparator {}
            BookItem {
                action: Controls.Action {
                    objectName: "theBook"
                    text: "The Book"
                    shortcut: "Ctrl+0"
                    onTriggered: Book.page = "home"
                }
            }
            Controls.MenuSeparator {}
            BookItem {
                action: Controls.Action {
                    text: "Quit"
                    shortcut: "Ctrl+Q"
                    onTriggered: Qt.quit()
                }
            }
        }
    }

    Root {
        anchors.fill: parent
    }

    // No item of the Book menu is checkable or opens a submenu, so the style's
    // check box and arrow are never built: they cost start-up time unseen.
    // The style's label shows no shortcut, so the item sets its own beside it.
    component BookItem: Controls.MenuItem {
        id: entry

        readonly property string keys: action && action.shortcut ? String(action.shortcut) : ""
        readonly property color ink: down || highlighted ? palette.highlightedText : palette.text

        indicator: null
        arrow: null
        contentItem: ItemLabel {
            text: entry.text
            keys: entry.keys
            font: entry.font
            color: entry.ink
        }
    }

    // A menu item's title, and the shortcut at its far end.
    component ItemLabel: Item {
        id: itemLabel

        property string text
        property string keys
        property font font
        property color color

        implicitWidth: title.implicitWidth + (keys !== "" ? 32 + shortcut.implicitWidth : 0)
        implicitHeight: title.implicitHeight

        Text {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            text: itemLabel.text
            font: itemLabel.font
            color: itemLabel.color
        }
        Text {
            id: shortcut
            objectName: "keys"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: itemLabel.keys
            font: itemLabel.font
            color: itemLabel.color
        }
    }
}
