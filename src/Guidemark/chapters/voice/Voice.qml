import QtQuick
import Guidemark
import Guidemark.chapters.voice
import OrmselUI

// Chapter 04: vocabulary tiles that turn a corporate word into the plain
// one, a meter for sentence length, the same lines in English and Hebrew,
// and one export said at four levels of stakes. The state of the visit lives
// in `chapter`, made afresh each time the page opens.
ChapterShell {
    id: page

    readonly property VoiceChapter chapter: VoiceChapter {}

    text: chapter.text

    BookSection {
        objectName: "vocabulary"
        head: page.chapter.sections.vocabulary

        VoiceVocabulary {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "meter"
        head: page.chapter.sections.meter

        VoiceMeter {
            width: Math.min(parent.width, 720)
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "bilingual"
        head: page.chapter.sections.bilingual

        OSegmented {
            objectName: "language"
            options: page.chapter.languages
            selection: page.chapter.lang
            onSelected: value => page.chapter.lang = value
        }
        VoiceBilingual {
            width: Math.min(parent.width, 720)
            chapter: page.chapter
        }
        Rules {
            items: page.chapter.hebrewRules
            numbered: false
        }
    }

    BookSection {
        objectName: "stakes"
        head: page.chapter.sections.stakes

        VoiceStakes {
            width: parent.width
            chapter: page.chapter
        }
    }
}
