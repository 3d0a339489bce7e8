import QtQuick
import Guidemark
import Guidemark.chapters.colour

// Chapter 06: the chips that copy themselves, the dose, the whites and the
// contrast table. The dose lives in `chapter`, made afresh with each visit,
// so every visit starts at 12; what a copy says stays in the store.
ChapterShell {
    id: page

    readonly property ColourChapter chapter: ColourChapter { comm: Book.comm }

    text: chapter.text

    BookSection {
        objectName: "chips"
        head: page.chapter.sections.chips

        ColourChips {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "dose"
        head: page.chapter.sections.dose

        ColourDose {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "whites"
        head: page.chapter.sections.whites

        ColourWhites {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "contrast"
        head: page.chapter.sections.contrast

        ColourContrast {
            chapter: page.chapter
        }
    }
}
