import QtQuick
import Guidemark
import Guidemark.chapters.mischief
import OrmselUI

// Chapter 10: the dose of irregularity the brand allows. The card at the
// chapter's own dose (never the book's motion), the rules, the sticker
// board and where the illustrations may go. Everything a visit changes lives
// in `chapter`, made afresh with each visit.
ChapterShell {
    id: page

    readonly property MischiefChapter chapter: MischiefChapter { comm: Book.comm }

    text: chapter.text

    BookSection {
        objectName: "dose"
        head: page.chapter.sections.dose

        OSegmented {
            objectName: "dosePicker"
            options: page.chapter.doses
            selection: page.chapter.dose
            onSelected: value => page.chapter.dose = value
        }
        MischiefCard {
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "rules"
        head: page.chapter.sections.rules

        Rules {
            items: page.chapter.rules
            numbered: true
        }
    }

    BookSection {
        objectName: "sheet"
        head: page.chapter.sections.sheet

        MischiefBoard {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "places"
        head: page.chapter.sections.places

        AdaptiveGrid {
            width: parent.width
            minimum: 260
            columnSpacing: 8
            rowSpacing: 8

            Repeater {
                model: page.chapter.places

                Row {
                    required property mischiefPlace modelData

                    spacing: 10

                    OText {
                        width: 18
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: parent.modelData.mark
                        size: 14
                        weight: Font.Bold
                        color: parent.modelData.markColor
                    }
                    OText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.place
                        style: OType.Body
                        color: parent.modelData.textColor
                    }
                }
            }
        }
    }
}
