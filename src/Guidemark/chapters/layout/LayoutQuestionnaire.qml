pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.layout
import OrmselUI

// Three questions, each answered by a Yes and a No chip, beside the verdict
// box. A question opens once those before it are answered no; a closed one
// dims and keeps its answer. The box is rose with a verdict and soft with a
// hand note without; it changes on its own spring whenever the verdict's
// title does, and on no other change.
Item {
    id: questionnaire

    required property LayoutChapter chapter
    readonly property curve verdictMotion: OAnim.house

    implicitHeight: Math.max(questions.height, box.height)

    Column {
        id: questions

        width: questionnaire.width - 28 - box.width
        spacing: 16

        Repeater {
            model: questionnaire.chapter.questions

            Item {
                id: asked

                required property layoutQuestion question
                required property int index

                objectName: "question" + index
                width: questions.width
                implicitHeight: Math.max(words.implicitHeight, chips.height)
                enabled: question.open
                opacity: enabled ? 1 : 0.35
                Behavior on opacity { OAnimation { motion: questionnaire.chapter.answersChange } }

                OText {
                    id: words

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 12 - chips.width
                    wrapMode: Text.WordWrap
                    text: asked.question.text
                    style: OType.Body
                }
                Row {
                    id: chips

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    OChip {
                        objectName: "yes"
                        label: questionnaire.chapter.words.yes
                        on: asked.question.yes
                        onClicked: questionnaire.chapter.answer(asked.index, true)
                    }
                    OChip {
                        objectName: "no"
                        label: questionnaire.chapter.words.no
                        on: asked.question.no
                        onClicked: questionnaire.chapter.answer(asked.index, false)
                    }
                }
            }
        }
    }

    Rectangle {
        id: box
        objectName: "verdictBox"

        x: questionnaire.width - width
        width: 300
        height: Math.max(160, content.implicitHeight + 40)
        radius: 14
        color: questionnaire.chapter.hasVerdict ? O.rose : O.soft
        Behavior on color { OColorAnimation { motion: questionnaire.verdictMotion } }
        Behavior on height { OAnimation { motion: questionnaire.verdictMotion } }

        // Every face of the box lies here at once; the one shown takes its
        // height and the others fade out over it, so a change cross-fades.
        Item {
            id: content

            x: 20
            y: 20
            width: parent.width - 40
            implicitHeight: childrenRect.height

            Face {
                shown: !questionnaire.chapter.hasVerdict

                OHandNote {
                    objectName: "verdictNote"
                    text: questionnaire.chapter.words.noVerdict
                    size: 26
                    tilt: -3
                    color: O.magma
                }
            }

            Repeater {
                model: questionnaire.chapter.verdicts

                Face {
                    id: face

                    required property layoutVerdict verdict

                    objectName: "verdict"
                    shown: verdict.shown

                    Column {
                        width: parent.width
                        spacing: 8

                        OText {
                            text: questionnaire.chapter.words.verdict
                            style: OType.Label
                            color: O.slate
                        }
                        OText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: face.verdict.title
                            size: 28
                            weight: Font.Bold
                            tracking: -0.8
                        }
                        OText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: face.verdict.lede
                            style: OType.Body
                            color: O.inkSoft
                        }
                        Item {
                            width: again.width
                            height: again.height + 6

                            OButton {
                                id: again
                                objectName: "askAgain"
                                y: 6
                                text: questionnaire.chapter.words.askAgain
                                kind: OButtonStyle.Secondary
                                small: true
                                onClicked: questionnaire.chapter.askAgain()
                            }
                        }
                    }
                }
            }
        }
    }

    // One face of the verdict box: as high as what it holds while shown and
    // flat otherwise, fading on the box's spring. The face shown lies on top,
    // so it takes the clicks; a face fading out keeps its look to the end.
    component Face: Item {
        id: layer

        required property bool shown
        default property alias faceContent: body.data

        width: content.width
        height: shown ? body.implicitHeight : 0
        z: shown ? 1 : 0
        visible: opacity > 0
        opacity: shown ? 1 : 0
        Behavior on opacity { OAnimation { motion: questionnaire.verdictMotion } }

        Column {
            id: body
            width: parent.width
        }
    }
}
