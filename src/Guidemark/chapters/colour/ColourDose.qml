import QtQuick
import Guidemark
import Guidemark.chapters.colour
import OrmselUI

// How much magma a screen can take: the slider, the same small screen at
// that dose, and a hand note that judges it.
Column {
    id: dose

    required property ColourChapter chapter

    spacing: 28

    Row {
        objectName: "doseControls"
        spacing: 14

        OText {
            anchors.verticalCenter: parent.verticalCenter
            text: dose.chapter.doseLabel
            style: OType.Label
            color: O.slate
        }
        ColourSlider {
            objectName: "doseSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            chapter: dose.chapter
        }
        OText {
            objectName: "doseValue"
            anchors.verticalCenter: parent.verticalCenter
            text: dose.chapter.doseValue
            style: OType.Mono
            size: 12
        }
    }

    ColourDoseMock {
        objectName: "doseMock"
        width: Math.min(dose.width, 720)
        chapter: dose.chapter
    }

    OHandNote {
        objectName: "doseNote"
        text: dose.chapter.doseNote
        size: 26
        tilt: -3
        color: O.magma
    }
}
