import QtQuick
import Guidemark
import Guidemark.chapters.type
import OrmselUI

// Chapter 07: the reader's line in the three faces, the scale, the weights,
// the handwriting's rules and the lockup on three grounds. The state of the
// visit lives in `chapter`, made afresh each time the page opens.
ChapterShell {
    id: page

    readonly property TypeChapter chapter: TypeChapter { comm: Book.comm }

    text: chapter.text

    BookSection {
        objectName: "specimen"
        head: page.chapter.sections.specimen

        OTextField {
            objectName: "specimenField"
            width: Math.min(parent.width, 720)
            placeholderText: page.chapter.placeholder
            text: page.chapter.specimen
            onTextEdited: page.chapter.specimen = text
        }
        OText {
            objectName: "missingSans"
            visible: page.chapter.warning !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: page.chapter.warning
            style: OType.Small
            color: O.error
        }
        TypeFaces {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "scale"
        head: page.chapter.sections.scale

        TypeRamp {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "weights"
        head: page.chapter.sections.weights

        TypeWeights {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "handwriting"
        head: page.chapter.sections.handwriting

        TypeHandwriting {
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "lockup"
        head: page.chapter.sections.lockup

        TypeLockups {
            width: parent.width
            chapter: page.chapter
        }
        Rules {
            items: page.chapter.lockupRules
            numbered: false
        }
    }
}
