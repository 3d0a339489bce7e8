import QtQuick
import Guidemark
import Guidemark.chapters.forms

// Chapter 08: inputs in every state, the four kinds of choice control, one
// real form and the rules in short. One state for the visit, in `chapter`:
// the controls of sections 01 and 02 and the invite form read and write the
// same cells, so what the reader does in one shows in the other.
ChapterShell {
    id: page

    readonly property FormsChapter chapter: FormsChapter { comm: Book.comm }

    text: chapter.text

    BookSection {
        objectName: "inputs"
        head: page.chapter.sections.inputs

        FormsInputs {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "choices"
        head: page.chapter.sections.choices

        FormsControls {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "invite"
        head: page.chapter.sections.invite

        FormsInvite {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "rules"
        head: page.chapter.sections.rules

        Rules {
            items: page.chapter.rules
            numbered: false
        }
    }
}
