import QtQuick
import QtQuick.Templates as T
import Guidemark
import OrmselUI

// The window's scroll view: a page or a list that scrolls up and down, with
// a thin bar at its right edge that shows while it moves and fades 0.45 s
// after. Drawn on the controls' templates, so the window loads no control
// style. It follows the keyboard: it scrolls to the control Tab reaches, by
// the scrolling keys no focused control takes, and hands the focus on when a
// focused control inside it gives way (OPageKeyboard).
//
//   ScrollArea { contentWidth: availableWidth; Column { … } }
T.ScrollView {
    id: view

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    // Whether this view also takes the scrolling keys typed while nothing in
    // the window holds the focus: the page does, the sidebar does not.
    property bool strayKeys: false

    Keys.onPressed: event => event.accepted = view.keyboard.key(event.key, event.modifiers)

    // Not among the view's children: a page's Flickable must stay its only
    // child, or the view wraps it in a flickable of its own.
    readonly property OPageKeyboard keyboard: OPageKeyboard {
        flickable: view.contentItem
        curve: Book.scrolling
        strayKeys: view.strayKeys
    }

    T.ScrollBar.vertical: T.ScrollBar {
        id: bar

        parent: view
        x: view.mirrored ? 0 : view.width - width
        y: view.topPadding
        height: view.availableHeight
        implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 2
        minimumSize: width / height
        visible: policy !== T.ScrollBar.AlwaysOff

        contentItem: Rectangle {
            implicitWidth: bar.interactive ? 6 : 2
            implicitHeight: bar.interactive ? 6 : 2
            radius: width / 2
            color: bar.pressed ? bar.palette.dark : bar.palette.mid
            opacity: 0

            states: State {
                name: "active"
                when: bar.policy === T.ScrollBar.AlwaysOn || (bar.active && bar.size < 1)
                PropertyChanges { bar.contentItem.opacity: 0.75 }
            }
            transitions: Transition {
                from: "active"
                OAnimation { target: bar.contentItem; property: "opacity"; to: 0; motion: OAnim.scrollBarFade }
            }
        }
    }
}
