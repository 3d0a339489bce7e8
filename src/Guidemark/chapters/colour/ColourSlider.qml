import QtQuick
import QtQuick.Templates as T
import Guidemark
import Guidemark.chapters.colour
import OrmselUI

// The dose slider in the book's look: a mist track that fills with magma up
// to a white knob. It runs without steps under the pointer; an arrow key
// moves it one whole point (a template slider with no step would move a
// tenth). The chapter owns the dose: the slider shows it and reports moves.
T.Slider {
    id: slider

    required property ColourChapter chapter

    from: chapter.doseMin
    to: chapter.doseMax
    value: chapter.dose
    stepSize: 0
    focusPolicy: Qt.StrongFocus
    implicitWidth: 260
    implicitHeight: 24

    onMoved: chapter.dose = value

    Keys.onLeftPressed: chapter.nudge(mirrored ? 1 : -1)
    Keys.onRightPressed: chapter.nudge(mirrored ? -1 : 1)
    Keys.onDownPressed: chapter.nudge(-1)
    Keys.onUpPressed: chapter.nudge(1)

    background: Item {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: slider.availableWidth
        height: 4

        Rectangle {
            anchors.fill: parent
            radius: 2
            color: O.mist
        }
        Rectangle {
            objectName: "fill"
            x: slider.mirrored ? parent.width - width : 0
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: O.magma
        }
    }

    handle: Item {
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: slider.topPadding + (slider.availableHeight - height) / 2
        width: 20
        height: 20

        OSoftShadow {
            anchors.fill: parent
            radius: 10
            inset: 1.5
            spread: 1.5
            offsetY: 1
            layers: 4
            strength: 0.25
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: O.white
            border.width: 1
            border.color: O.mist
        }
        OFocusRing { shown: slider.visualFocus; controlRadius: 10 }
    }
}
