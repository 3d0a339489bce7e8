pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
// Qualified, because this book has a `Page` of its own.
import QtQuick.Templates as T
import Guidemark
import OrmselUI

// The book's one window: the Book menu and, below it, the sidebar and the page.
// The menu is drawn here on the controls' templates, so that the window loads
// no control style (a style costs start-up time for looks the book never uses).
T.ApplicationWindow {
    id: window

    width: 1280
    height: 840
    minimumWidth: 980
    minimumHeight: 640
    visible: true
    color: O.white
    title: Book.title

    menuBar: T.MenuBar {
        id: bar

        // As low as a desktop's menu bar.
        implicitWidth: contentWidth + leftPadding + rightPadding
        implicitHeight: 28
        delegate: BarItem {
            id: barItem
            shown: menuKeys.label(barItem.text, menuKeys.altHeld)
        }
        contentItem: Row {
            Repeater { model: bar.contentModel }
        }
        background: Rectangle { color: bar.palette.button }

        T.Menu {
            id: bookMenu
            objectName: "bookMenu"
            title: "&Book"

            implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
            margins: 0
            overlap: 1
            contentItem: ListView {
                implicitHeight: contentHeight
                model: bookMenu.contentModel
                interactive: false
                clip: true
                currentIndex: bookMenu.currentIndex
            }
            background: Rectangle {
                implicitWidth: 200
                implicitHeight: 40
                color: bookMenu.palette.window
                border.color: bookMenu.palette.dark
            }

            Instantiator {
                model: Chapters.rows
                delegate: BookItem {
                    id: item
                    required property chapterMeta modelData
                    action: T.Action {
                        text: item.modelData.menu
                        onTriggered: Book.page = item.modelData.slug
                    }
                }
                onObjectAdded: (index, item) => bookMenu.insertItem(index, item)
                onObjectRemoved: (index, item) => bookMenu.removeItem(item)
            }
            Separator {}
            BookItem {
                action: T.Action {
                    objectName: "theBook"
                    text: "The Book"
                    shortcut: "Ctrl+0"
                    onTriggered: Book.page = "home"
                }
            }
            Separator {}
            BookItem {
                action: T.Action {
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

    OMenuBarKeys {
        id: menuKeys
        window: window
        title: bookMenu.title
        // Opened through the bar, which places it under its title; Escape
        // closes it, as any menu.
        onSummoned: {
            if (!bookMenu.visible) {
                (bar.itemAt(0) as T.MenuBarItem).triggered()
                bookMenu.currentIndex = 0
            }
        }
    }

    // The menu bar's title: "Book", lit while it is pressed or its menu is
    // open, its mnemonic underlined while Alt is held.
    component BarItem: T.MenuBarItem {
        id: title

        // The title as shown, as styled text.
        property string shown

        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: 28
        leftPadding: 12
        rightPadding: 16
        contentItem: Text {
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.StyledText
            text: title.shown
            font: title.font
            color: title.palette.buttonText
        }
        // Not `highlighted`: the bar keeps its title highlighted after the
        // menu closed while the pointer rests on it.
        background: Rectangle { color: title.down || (title.menu && title.menu.visible) ? title.palette.mid : "transparent" }
    }

    // An item of the Book menu: its title, and its shortcut at the far end.
    // No item is checkable or opens a submenu.
    component BookItem: T.MenuItem {
        id: entry

        readonly property string keys: action && action.shortcut ? String(action.shortcut) : ""
        readonly property color ink: down || highlighted ? palette.highlightedText : palette.text

        implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
        padding: 6
        contentItem: ItemLabel {
            text: entry.text
            keys: entry.keys
            font: entry.font
            color: entry.ink
        }
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: 40
            x: 1
            y: 1
            width: entry.width - 2
            height: entry.height - 2
            color: entry.down || entry.highlighted ? entry.palette.highlight : "transparent"
        }
    }

    component Separator: T.MenuSeparator {
        id: line

        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 2
        verticalPadding: 6
        contentItem: Rectangle {
            implicitWidth: 188
            implicitHeight: 1
            color: line.palette.mid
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
