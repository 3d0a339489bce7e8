pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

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
                    actor: demo.chapter.codex
                    text: demo.chapter.exportFacts
                    tail: SpeechLook.Leading
                    tone: SpeechLook.Flat
                }
            }
        }
        Arrival {
            shown: demo.chapter.exportNoteShown
            motion: OAnim.standard()
            OHandNote {
                text: "told you it\u2019d resume."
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
