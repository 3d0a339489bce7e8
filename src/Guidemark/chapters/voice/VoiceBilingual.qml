pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.voice
import OrmselUI

// The four lines in the language picked. In Hebrew the card turns right to
// left: each line starts at its right edge, and the text's own bidirectional
// order keeps numbers such as 1.14 left to right inside it.
Rectangle {
    id: card
    objectName: "bilingualCard"

    required property VoiceChapter chapter

    implicitHeight: lines.implicitHeight + 40
    radius: 14
    color: O.soft

    LayoutMirroring.enabled: chapter.rightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        id: lines

        x: 20
        y: 20
        width: parent.width - 40
        spacing: 10

        // The rows never change, so each keeps its text item; only its words do.
        Repeater {
            model: card.chapter.lines.length

            OText {
                required property int index
                objectName: "line" + index
                width: lines.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                text: card.chapter.lines[index]
                size: 20
                weight: Font.Medium
            }
        }
    }
}
