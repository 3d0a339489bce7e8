import QtQuick
import Guidemark
import Guidemark.chapters.layout
import OrmselUI

// Chapter 09: where a thing lives on screen. The chapter keeps to itself: its
// state lives in `chapter`, made afresh with each visit, and nothing it does
// reaches the book or the store.
ChapterShell {
    id: page

    readonly property LayoutChapter chapter: LayoutChapter {}

    text: chapter.text

    BookSection {
        objectName: "questionnaire"
        head: page.chapter.sections.questionnaire

        LayoutQuestionnaire {
            width: parent.width
            chapter: page.chapter
        }
        LayoutTiles {
            width: parent.width
            tiles: page.chapter.kinds
        }
    }

    BookSection {
        objectName: "tabs"
        head: page.chapter.sections.tabs

        LayoutTabs {
            width: Math.min(720, parent.width)
            chapter: page.chapter
        }
        OHandNote {
            text: page.chapter.words.tabsNote
            size: 24
            tilt: -3
            color: O.magma
        }
    }

    BookSection {
        objectName: "editInPlace"
        head: page.chapter.sections.editInPlace

        LayoutTitleEdit {
            width: parent.width
            chapter: page.chapter
        }
        OText {
            text: page.chapter.words.editHint
            style: OType.Mono
            size: 11
        }
    }

    BookSection {
        objectName: "missing"
        head: page.chapter.sections.missing

        LayoutRecord {
            fields: page.chapter.record
        }
        LayoutTiles {
            width: parent.width
            tiles: page.chapter.missingKinds
        }
    }

    BookSection {
        objectName: "webAndMac"
        head: page.chapter.sections.webAndMac

        LayoutFlips {
            width: parent.width
            flips: page.chapter.flips
            words: page.chapter.words
        }
    }
}
