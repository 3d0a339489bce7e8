import QtQuick
import QtQuick.Templates as T

// The window's scroll view: a page or a list that scrolls up and down, with
// a thin bar at its right edge that shows while it moves and fades 0.45 s
// after. Drawn on the controls' templates, so the window loads no control
// style.
//
//   ScrollArea { contentWidth: availableWidth; Column { … } }
T.ScrollView {
    id: view

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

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
                SequentialAnimation {
                    PauseAnimation { duration: 450 }
                    NumberAnimation { target: bar.contentItem; property: "opacity"; duration: 200; to: 0 }
                }
            }
        }
    }
}
