import QtQuick
import Guidemark
import OrmselUI


// Chapter 02: the planner playground, then five situations played against the
// book's live store. The chapter's state lives in `chapter`, made afresh with
// each visit; what it sends stays in the store.
ChapterShell {
    id: page

    readonly property CommunicationChapter chapter: CommunicationChapter { comm: Book.comm }

    text: chapter.text

    BookSection {
        objectName: "playground"
        head: page.chapter.sections.playground

        PlannerPlayground {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "question"
        head: page.chapter.sections.question

        Row {
            spacing: 24

            OButton {
                objectName: "askPlaqo"
                anchors.verticalCenter: parent.verticalCenter
                text: page.chapter.words.askPlaqo
                kind: OButtonStyle.Secondary
                onClicked: page.chapter.askPlaqo()
                OReact { line: page.chapter.words.asking; comm: Book.comm }
            }
            OArt {
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                name: "21-flowchart"
            }
        }
        NeedsNote {
            objectName: "needsNote"
            needs: Book.comm.needsModel
        }
    }

    BookSection {
        objectName: "export"
        head: page.chapter.sections.failedExport

        ExportDemo {
            width: parent.width
            chapter: page.chapter
        }
    }

    BookSection {
        objectName: "incident"
        head: page.chapter.sections.incident

        OButton {
            objectName: "openIncident"
            visible: !Book.comm.serious
            text: page.chapter.words.openIncident
            kind: OButtonStyle.Secondary
            onClicked: page.chapter.openIncident()
        }
        Row {
            visible: Book.comm.serious
            spacing: 10

            OButton {
                objectName: "resolveIncident"
                anchors.verticalCenter: parent.verticalCenter
                text: page.chapter.words.resolveIncident
                onClicked: page.chapter.resolveIncident()
            }
            OText {
                anchors.verticalCenter: parent.verticalCenter
                text: page.chapter.words.usePanel
                style: OType.Small
                color: O.slate
            }
        }
    }

    BookSection {
        objectName: "places"
        head: page.chapter.sections.places

        Rules {
            items: page.chapter.places
            numbered: false
        }
        OHandNote {
            text: page.chapter.words.nothingAtTheBottom
            size: 28
            tilt: -3
            color: O.magma
        }
    }

    BookSection {
        objectName: "gate"
        head: page.chapter.sections.gate

        OButton {
            objectName: "approveRelease"
            text: page.chapter.words.approveRelease
            onClicked: page.chapter.approve()

            OConfirmSheet {
                isPresented: page.chapter.gate

                OConfirm {
                    objectName: "gateCard"
                    kicker: page.chapter.gateCard.kicker
                    question: page.chapter.gateCard.question
                    consequence: page.chapter.gateCard.consequence
                    keep: page.chapter.gateCard.keep
                    go: page.chapter.gateCard.go
                    onDecided: go => page.chapter.decide(go)
                }
            }
        }
    }
}
