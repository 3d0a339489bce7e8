pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.type
import OrmselUI

// Where the handwriting goes, and where it never does: the notes lean by
// the tilts the chapter drew for this drawing of the page.
Compare {
    id: hand

    required property TypeChapter chapter

    leftLabel: chapter.yesLabel
    rightLabel: chapter.neverLabel

    l: Repeater {
        model: hand.chapter.notes

        OHandNote {
            required property typeNote note
            required property int index
            objectName: "yes" + index
            width: Math.min(OFonts.naturalWidth(font, text), parent.width)
            wrapMode: Text.WordWrap
            text: note.text
            size: 30
            tilt: note.tilt
            color: O.magma
        }
    }

    r: Repeater {
        model: hand.chapter.never

        OText {
            required property string modelData
            width: parent.width
            wrapMode: Text.WordWrap
            text: modelData
            face: "hand"
            size: 30
            color: O.slate
            strikethrough: true
            strikeColor: O.magma
        }
    }
}
