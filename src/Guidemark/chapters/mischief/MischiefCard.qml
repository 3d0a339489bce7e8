import QtQuick
import Guidemark
import Guidemark.chapters.mischief
import OrmselUI

// The release card at the chapter's dose: upright and plain at static; a
// little tilted with a hand note at subtle; tilted further, with a soft
// shadow, a steeper note and an illustration over its corner at expressive.
// A change of dose swings it there on the dose's spring and fades the extras
// in or out. The room above and after it is for the illustration.
Item {
    id: card

    required property MischiefChapter chapter

    // What the dose decides, as it moves.
    property real tilt: chapter.cardTilt
    Behavior on tilt { OAnimation { motion: card.chapter.doseChange } }
    property real shadow: chapter.shadow
    Behavior on shadow { OAnimation { motion: card.chapter.doseChange } }
    property real noteTilt: chapter.noteTilt
    // A note that comes in stands at its lean at once; one already there swings to it.
    Behavior on noteTilt {
        enabled: note.visible
        OAnimation { motion: card.chapter.doseChange }
    }

    implicitWidth: face.width + 40
    implicitHeight: face.y + face.height

    OSoftShadow {
        objectName: "doseShadow"
        x: face.x
        y: face.y
        width: face.width
        height: face.height
        visible: card.shadow > 0
        // Turned with the card but cast straight down, as light from above does.
        rotation: card.tilt
        transform: Translate { y: 10 }
        radius: O.radius.m
        inset: 20
        spread: 20
        color: card.chapter.shadowColor
        strength: Math.max(0, card.shadow)
    }

    Item {
        id: face
        objectName: "doseCard"

        y: 30
        width: 380
        height: words.height + 2 * 22
        rotation: card.tilt
        antialiasing: true

        Rectangle {
            anchors.fill: parent
            radius: O.radius.m
            color: O.white
            border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
            border.pixelAligned: false
            border.color: O.mist
            antialiasing: true
        }

        Column {
            id: words

            x: 22
            y: 22
            width: parent.width - 2 * 22
            spacing: 6

            OText {
                text: card.chapter.words.cardLabel
                style: OType.Label
                color: O.slate
            }
            OText {
                text: card.chapter.words.cardTitle
                size: 26
                weight: Font.Bold
                tracking: -0.8
            }
            OText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: card.chapter.words.cardBody
                style: OType.Small
                color: O.inkSoft
            }
        }

        OHandNote {
            objectName: "doseNote"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            visible: note.visible
            opacity: note.opacity
            text: card.chapter.words.cardNote
            size: 26
            tilt: card.noteTilt
            color: O.magma

            MischiefPresence {
                id: note
                shown: card.chapter.noteShown
                motion: card.chapter.doseChange
            }
        }

        OArt {
            objectName: "doseArt"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: -40
            anchors.rightMargin: -30
            width: 110
            visible: art.visible
            opacity: art.opacity
            name: "09-high-five"

            MischiefPresence {
                id: art
                shown: card.chapter.artShown
                motion: card.chapter.doseChange
            }
        }
    }
}
