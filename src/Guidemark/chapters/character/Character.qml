import QtQuick
import Guidemark
import Guidemark.chapters.character
import OrmselUI

// Chapter 01: the company as a person. A statement, the measured traits, the
// borrowed mechanics, the room test and the ratio of clear, dry and weird.
// The visit's state lives in `chapter`, made afresh with each visit.
ChapterShell {
    id: page

    readonly property CharacterChapter chapter: CharacterChapter { motion: Book.motion }

    text: chapter.text

    BookSection {
        objectName: "statement"
        head: page.chapter.sections.statement

        // One text of two runs, so both lines wrap and track together.
        OText {
            objectName: "statementText"
            // Qt's implicit width of a text given less than a glyph's width
            // drifts with that width, so the text is never given less than
            // two em.
            width: Math.min(implicitWidth, Math.max(parent.width, 2 * size))
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: page.chapter.statement
            size: 44
            weight: Font.Bold
            tracking: -1.5
            lineSpacing: -2
        }
    }

    BookSection {
        objectName: "traits"
        head: page.chapter.sections.traits

        CharacterTraits {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "mechanics"
        head: page.chapter.sections.mechanics

        Rules {
            items: page.chapter.mechanics
            numbered: true
        }
    }

    BookSection {
        objectName: "rooms"
        head: page.chapter.sections.rooms

        CharacterRooms {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "ratio"
        head: page.chapter.sections.ratio

        CharacterRatio {
            width: parent.width
            chapter: page.chapter
        }
    }
}
