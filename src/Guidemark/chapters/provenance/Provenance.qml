import QtQuick
import Guidemark
import OrmselUI

// Chapter 03: six facts with their origins, a draft cut to the attention
// budget, a day replayed into the book's store and read back from its log,
// and the rules of typed text. The chapter's state lives in `chapter`, made
// afresh with each visit; what the day sends stays in the store.
ChapterShell {
    id: page

    readonly property ProvenanceChapter chapter: ProvenanceChapter { comm: Book.comm }

    text: chapter.text

    BookSection {
        objectName: "origins"
        head: page.chapter.sections.origins

        ProvenanceFacts {
            chapter: page.chapter
        }
        OHandNote {
            text: page.chapter.words.relayed
            size: 24
            tilt: -3
            color: O.magma
        }
    }

    BookSection {
        objectName: "tweet"
        head: page.chapter.sections.tweet

        ProvenanceTweet {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "stream"
        head: page.chapter.sections.stream

        Row {
            spacing: 14

            OButton {
                objectName: "playDay"
                anchors.verticalCenter: parent.verticalCenter
                text: page.chapter.playLabel
                enabled: !page.chapter.playing
                onClicked: page.chapter.playDay()
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: page.chapter.words.day
                style: OType.Mono
                size: 11
            }
        }
        ProvenanceStream {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "typed"
        head: page.chapter.sections.typed

        Rules {
            items: page.chapter.rules
            numbered: false
        }
    }
}
