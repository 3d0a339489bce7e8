pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import OrmselUI

// A select in the book's input look on Qt's own combo box, which keeps the
// keyboard it always had: the arrows, Home and End, a name's first letters,
// Space to open the list, Return to take a row, Escape to close it.
// It shows `current` and reports a pick; while `current` is not among
// `names` it shows nothing, and nothing is written back until the reader
// picks a row.
//
//   FormsSelect { implicitWidth: 200; names: chapter.teams; current: chapter.team
//                 onPicked: name => chapter.team = name }
T.ComboBox {
    id: select

    // The names, in order; each row is its name.
    required property var names
    property string current
    signal picked(string name)

    readonly property bool hover: hoverHandler.hovered

    model: names
    currentIndex: names.indexOf(current)
    // Only what the reader picks is written back: arrow keys and the list
    // both come here, a change of `current` from elsewhere never does.
    onActivated: index => picked(names[index])

    implicitWidth: 200
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 13
    rightPadding: 13 + 12 + 8
    topPadding: 11
    bottomPadding: 11
    font: OFonts.oSans(15, Font.Medium)

    OInputStyle {
        id: look
        enabled: select.enabled
        invalid: select.OFieldInvalid.value
        focused: select.activeFocus || select.popup.visible
        hover: hoverHandler.hovered
    }

    HoverHandler { id: hoverHandler }

    contentItem: OText {
        text: select.displayText
        size: 15
        weight: Font.Medium
        color: look.foreground
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: OSymbol {
        x: select.width - 13 - width
        y: (select.height - height) / 2
        name: "chevron.right"
        size: 12
        weight: Font.Bold
        color: O.slate
        rotation: 90
    }

    background: OFieldFrame { look: look }

    delegate: T.ItemDelegate {
        id: row

        required property string modelData
        required property int index

        width: parent ? parent.width : implicitWidth
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        leftPadding: 8
        rightPadding: 10
        topPadding: 7
        bottomPadding: 7
        hoverEnabled: true
        highlighted: select.highlightedIndex === index
        text: modelData

        contentItem: Row {
            spacing: 6

            OSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark"
                size: 12
                weight: Font.Bold
                color: O.ink
                opacity: row.index === select.currentIndex ? 1 : 0
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData
                size: 15
                weight: Font.Medium
            }
        }

        background: Rectangle {
            radius: 6
            color: row.highlighted ? O.soft : O.white
        }
    }

    popup: T.Popup {
        y: select.height + 6
        width: select.width
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 5

        // A handful of rows: all of them at once, no scrolling list.
        contentItem: Column {
            Repeater { model: select.delegateModel }
        }

        background: Rectangle {
            radius: O.radius.s
            color: O.white
            border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
            border.pixelAligned: false
            border.color: O.mist
        }
    }
}
