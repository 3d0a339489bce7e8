pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Guidemark
import OrmselUI

// How the book sounds, beside what it never says: each struck line turns
// into its fix on a click, and back on the next.
Compare {
    id: voice

    required property HomeState visit

    leftLabel: "Sounds like"
    rightLabel: visit.neverLabel

    l: Repeater {
        model: voice.visit.says

        Column {
            id: say

            required property say modelData

            width: parent.width
            spacing: 4

            OText {
                text: say.modelData.label
                style: OType.Label
                color: O.slate
            }
            OText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: say.modelData.line
                style: OType.Body
            }
        }
    }

    r: Repeater {
        model: voice.visit.never

        T.AbstractButton {
            id: row
            objectName: "never" + index

            required property neverLine line
            required property int index
            readonly property bool fixed: row.line.mended

            width: parent.width
            implicitHeight: label.height + 4 + lines.height
            focusPolicy: Qt.TabFocus
            onClicked: voice.visit.toggle(index)

            OText {
                id: label
                text: row.line.label
                style: OType.Label
                color: O.slate
            }

            // A press springs the row from the height of one line to the
            // other's while that one fades out over it (the fix also slides
            // up from below). The spring runs between the two lines, not
            // between heights, so the row stands at its size as it is laid
            // out: only a press moves it.
            Item {
                id: lines

                y: label.height + 4
                width: row.width
                height: badLine.height + (fixedLine.height - badLine.height) * swap.value

                OSpringValue {
                    id: swap
                    response: O.houseSpring.response
                    damping: O.houseSpring.damping
                    target: row.fixed ? 1 : 0
                }

                OText {
                    id: badLine
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: row.line.bad
                    style: OType.Body
                    color: O.slate
                    strikethrough: true
                    strikeColor: O.magma
                    opacity: row.fixed ? 0 : 1
                    Behavior on opacity { OAnimation { motion: OAnim.house } }
                }
                OText {
                    id: fixedLine
                    objectName: "fix"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: row.line.fixed
                    style: OType.Body
                    opacity: row.fixed ? 1 : 0
                    transform: Translate {
                        y: row.fixed ? 0 : lines.height
                        Behavior on y { OAnimation { motion: OAnim.house } }
                    }
                    Behavior on opacity { OAnimation { motion: OAnim.house } }
                }
            }

            OFocusRing { shown: row.visualFocus }
        }
    }
}
