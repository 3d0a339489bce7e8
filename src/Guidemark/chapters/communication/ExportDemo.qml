import QtQuick
import Guidemark
import OrmselUI

// Qt 6.4's Loader cannot make a component bound to its file, so this file
// leaves its components unbound; the linter then cannot follow an id into
// them, though the engine finds it in this file. Each line that reads one
// says so.

// The export that breaks where it breaks: the button says so, Codex stands
// beside it with the facts, and once the retry works a hand note gloats.
Item {
    id: demo

    required property CommunicationChapter chapter

    implicitHeight: Math.max(120, row.height)

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        spacing: 20

        OButton {
            objectName: "exportButton"
            anchors.verticalCenter: parent.verticalCenter
            text: demo.chapter.exportLabel
            kind: demo.chapter.exportKind
            enabled: demo.chapter.exportEnabled
            onClicked: demo.chapter.pressExport()
        }
        Arrival {
            shown: demo.chapter.exportFactsShown
            motion: OAnim.house
            OArt {
                width: 80
                name: "06-magnifier-bug"
            }
        }
        Arrival {
            shown: demo.chapter.exportFactsShown
            motion: OAnim.house
            // Built when it arrives, so it grows out of its tail each time.
            Loader {
                active: demo.chapter.exportFactsShown
                sourceComponent: OSpeech {
                    objectName: "codexFacts"
                    actor: demo.chapter.codex // qmllint disable unqualified
                    text: demo.chapter.exportFacts // qmllint disable unqualified
                    tail: SpeechLook.Leading
                    tone: SpeechLook.Flat
                }
            }
        }
        Arrival {
            shown: demo.chapter.exportNoteShown
            motion: OAnim.standard()
            OHandNote {
                text: demo.chapter.words.resumed
                size: 26
                tilt: -4
                color: O.magma
            }
        }
    }

    // Fades in on its curve when it arrives, and goes at once.
    component Arrival: Item {
        id: arrival

        required property bool shown
        required property curve motion
        default property alias content: holder.data

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: shown
        implicitWidth: holder.childrenRect.width
        implicitHeight: holder.childrenRect.height
        opacity: shown ? 1 : 0
        Behavior on opacity { OAnimation { motion: arrival.motion } }

        Item { id: holder }
    }
}
