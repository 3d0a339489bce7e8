import QtQuick
import Guidemark
import Guidemark.chapters.voice
import OrmselUI

// A text to measure, and the meter under it: the word count (its digits
// keep their width), a bar that is full at 30 words and turns red from 21,
// and the verdict in hand. The bar, its colour and the note spring to a new
// count; a change that keeps the count moves nothing.
Column {
    id: meter

    required property VoiceChapter chapter

    spacing: 12

    OTextEditor {
        objectName: "editor"
        width: parent.width
        height: 90
        size: 16
        weight: Font.Medium
        text: meter.chapter.sample
        onEdited: text => meter.chapter.sample = text
    }

    Item {
        id: row
        objectName: "meterRow"

        width: parent.width
        implicitHeight: Math.max(count.height, verdict.height, 8)

        Row {
            id: count
            objectName: "count"

            anchors.verticalCenter: parent.verticalCenter

            DigitCounter {
                id: number
                objectName: "number"
                digits: meter.chapter.countDigits
                cell: meter.chapter.digitCell
                size: 22
                weight: Font.Bold
            }
            OText {
                anchors.baseline: number.baseline
                text: meter.chapter.countSuffix
                size: 14
            }
        }

        Item {
            id: track
            objectName: "track"

            x: count.width + 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - x - 16 - 260)
            height: 8

            OSpringValue {
                id: reach
                response: O.houseSpring.response
                damping: O.houseSpring.damping
                target: meter.chapter.barFraction
            }

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: O.mist
            }
            Rectangle {
                objectName: "bar"
                width: track.width * Math.max(0, reach.value)
                height: parent.height
                radius: height / 2
                color: meter.chapter.barColor
                Behavior on color { OColorAnimation { motion: OAnim.house } }
            }
        }

        Item {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            height: verdict.height

            OHandNote {
                id: verdict
                objectName: "verdict"
                width: Math.min(OFonts.naturalWidth(font, text), parent.width)
                wrapMode: Text.WordWrap
                text: meter.chapter.verdict
                size: 24
                tilt: -3
                color: O.magma
            }
        }
    }

    Column {
        width: parent.width
        spacing: 4

        OText {
            text: meter.chapter.ours.label
            style: OType.Label
            color: O.slate
        }
        OText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: meter.chapter.ours.line
            size: 20
            weight: Font.Medium
        }
    }
}
