pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// Chapter 05: what the voice will not do. The temptations and their
// replacements, the translator, the refusals and the days without jokes.
// The visit's state lives in `chapter`, made afresh with each visit.
ChapterShell {
    id: page

    readonly property BoundariesChapter chapter: BoundariesChapter {}

    text: chapter.text

    BookSection {
        objectName: "notThis"
        head: page.chapter.sections.notThis

        BoundariesNotThis {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "translator"
        head: page.chapter.sections.translator

        BoundariesTranslator {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "refusals"
        head: page.chapter.sections.refusals

        Rules {
            items: page.chapter.refusals
            numbered: false
        }
    }

    BookSection {
        objectName: "humour"
        head: page.chapter.sections.humour

        // Four ink panels sharing the row equally; the words wrap, never cut.
        Row {
            id: panels
            width: parent.width
            spacing: 12

            Repeater {
                model: page.chapter.humour

                Rectangle {
                    id: panel

                    required property rule modelData

                    anchors.verticalCenter: parent.verticalCenter
                    width: (panels.width - 3 * panels.spacing) / 4
                    height: Math.max(120, words.implicitHeight)
                    radius: 14
                    color: O.ink

                    Column {
                        id: words
                        width: parent.width
                        padding: 18
                        spacing: 6

                        OText {
                            width: parent.width - 36
                            wrapMode: Text.WordWrap
                            text: panel.modelData.title
                            size: 20
                            weight: Font.Bold
                            color: O.white
                        }
                        OText {
                            width: parent.width - 36
                            wrapMode: Text.WordWrap
                            text: panel.modelData.body
                            style: OType.Small
                            color: O.alpha(O.white, 0.75)
                        }
                    }
                }
            }
        }
    }
}
