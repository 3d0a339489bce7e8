import QtQuick
import Guidemark
import Guidemark.chapters.agents

// Chapter 11: a tag to try, who says "I", a logo beside the name but never a
// face, and a session as the book renders it. Nothing here reads or writes
// the store; what the reader changes lives in `chapter`, made with each visit.
ChapterShell {
    id: page

    readonly property AgentsChapter chapter: AgentsChapter {}

    text: chapter.text

    BookSection {
        objectName: "playground"
        head: page.chapter.sections.playground

        AgentsPlayground {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "pronouns"
        head: page.chapter.sections.pronouns

        Rules {
            objectName: "pronounRules"
            items: page.chapter.pronouns
            numbered: false
        }
    }

    BookSection {
        objectName: "logos"
        head: page.chapter.sections.logos

        AgentsFaces {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "session"
        head: page.chapter.sections.session

        AgentsSession {
            width: parent.width
            chapter: page.chapter
        }
        Rules {
            items: page.chapter.sessionRules
            numbered: false
        }
    }
}
