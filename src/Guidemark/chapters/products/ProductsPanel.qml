pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.products
import OrmselUI

// The picker and the panel of the picked product. The chrome bar is the
// parent's and stays magma; inside the body only the Open button and the
// word "today" wear the product's colours, magma for a product without an
// accent. A new pick recolours them on the pick's spring.
Column {
    id: panel

    required property ProductsChapter chapter
    readonly property productsView picked: chapter.picked

    // The product's two colours, as they move.
    property color accent: picked.accent
    Behavior on accent { OColorAnimation { motion: panel.chapter.pickChange } }
    property color textSafe: picked.textSafe
    Behavior on textSafe { OColorAnimation { motion: panel.chapter.pickChange } }

    spacing: 28

    FlowLayout {
        objectName: "picker"
        width: parent.width
        spacing: 8

        Repeater {
            model: panel.chapter.products

            OPlainButton {
                id: chip

                required property productsView modelData
                readonly property bool on: modelData.key === panel.chapter.pick

                objectName: "chip " + modelData.key
                leftPadding: 12
                rightPadding: 12
                topPadding: 6
                bottomPadding: 6
                onClicked: panel.chapter.choose(chip.modelData.key)

                // The colour of the chip's words.
                property color ink: on ? O.white : O.ink
                Behavior on ink { OColorAnimation { motion: panel.chapter.pickChange } }

                background: Rectangle {
                    radius: height / 2
                    color: chip.on ? O.ink : O.soft
                    Behavior on color { OColorAnimation { motion: panel.chapter.pickChange } }
                }
                contentItem: Row {
                    spacing: 8

                    Item {
                        objectName: "dot"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12

                        Rectangle {
                            anchors.fill: parent
                            radius: 6
                            color: chip.modelData.dot
                            border.width: O.lineWidth(chip.modelData.hasAccent ? 1.5 : 0, Screen.devicePixelRatio)
                            border.pixelAligned: false
                            border.color: O.mist
                            antialiasing: true
                        }
                        ODashedBorder {
                            anchors.fill: parent
                            visible: !chip.modelData.hasAccent
                            radius: 6
                            lineWidth: 1.5
                            dash: [2, 2]
                            color: O.mist
                        }
                    }
                    OText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData.name
                        size: 13
                        weight: Font.DemiBold
                        color: chip.ink
                    }
                }
            }
        }
    }

    ORoundedClip {
        objectName: "productPanel"
        width: Math.min(parent.width, 720)
        height: chrome.height + body.height
        radius: 14
        ground: O.white
        borderWidth: 1.5
        borderColor: O.mist

        Rectangle {
            id: chrome
            objectName: "chrome"

            width: parent.width
            height: bar.height + 2 * 14
            color: O.white

            Row {
                id: bar

                x: 14
                y: 14
                spacing: 18

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    OMark {
                        anchors.verticalCenter: parent.verticalCenter
                        height: 16
                        color: O.magma
                    }
                    OText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.chapter.words.parent
                        size: 14
                        weight: Font.DemiBold
                    }
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.chapter.words.home
                    style: OType.Small
                    color: O.slate
                }
                OText {
                    objectName: "chromeName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.picked.name
                    size: 14
                    weight: Font.DemiBold
                    color: O.magma
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: panel.chapter.words.account
                    style: OType.Small
                    color: O.slate
                }
            }
            OHairline {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: O.mist
            }
        }

        Rectangle {
            id: body
            objectName: "productBody"

            y: chrome.height
            width: parent.width
            height: column.height + 2 * 22
            color: O.soft

            Column {
                id: column

                x: 22
                y: 22
                width: parent.width - 2 * 22
                spacing: 12

                Item {
                    width: parent.width
                    height: Math.max(name.height, code.height)

                    OText {
                        id: name
                        objectName: "productName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.picked.name
                        size: 24
                        weight: Font.Bold
                        tracking: -0.3
                    }
                    OText {
                        id: code
                        objectName: "codeLine"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.picked.code
                        style: panel.picked.hasAccent ? OType.Mono : OType.None
                        size: panel.picked.hasAccent ? 11 : 12
                        weight: panel.picked.hasAccent ? Font.Normal : Font.Medium
                        color: panel.picked.hasAccent ? O.slate : O.magma
                    }
                }
                OText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: panel.picked.what
                    style: OType.Body
                    color: O.inkSoft
                }
                OText {
                    objectName: "today"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    text: StyledRuns.join([{ text: panel.chapter.words.needsYou },
                                           { text: panel.chapter.words.today, bold: true, color: panel.textSafe },
                                           { text: panel.chapter.words.end }])
                    size: 18
                    weight: Font.Medium
                }
                Row {
                    spacing: 10

                    Rectangle {
                        objectName: "openButton"
                        width: open.width + 2 * 14
                        height: open.height + 2 * 9
                        radius: 9
                        color: panel.accent
                        antialiasing: true

                        OText {
                            id: open
                            x: 14
                            y: 9
                            text: panel.picked.open
                            size: 14
                            weight: Font.DemiBold
                            color: O.white
                        }
                    }
                    Rectangle {
                        width: feedback.width + 2 * 14
                        height: feedback.height + 2 * 9
                        radius: 9
                        color: "transparent"
                        border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
                        border.pixelAligned: false
                        border.color: O.ink
                        antialiasing: true

                        OText {
                            id: feedback
                            x: 14
                            y: 9
                            text: panel.chapter.words.feedback
                            size: 14
                            weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
}
