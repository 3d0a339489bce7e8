pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.colour
import OrmselUI

// The same small application screen at the chapter's dose: a sidebar and a
// main column whose colours the chapter works out from the dose alone. Each
// colour eases to its new value over 0.2 s, so a drag fades the screen from
// one state to the next.
ORoundedClip {
    id: mock

    required property ColourChapter chapter
    readonly property doseMock look: chapter.mock
    readonly property mockWords words: chapter.mockWords

    height: Math.max(side.height, main.height)
    radius: 14
    ground: O.white
    borderWidth: 1.5
    borderColor: O.mist

    component Eased: OColorAnimation { motion: OAnim.restyle }

    Rectangle {
        id: side
        objectName: "sidebar"

        width: 150
        height: sideColumn.implicitHeight + 28
        anchors.verticalCenter: parent.verticalCenter
        color: mock.look.sidebar
        Behavior on color { Eased {} }

        Column {
            id: sideColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10

            Item {
                width: parent.width
                height: brand.height + 8

                Row {
                    id: brand
                    spacing: 6

                    OMark {
                        objectName: "mark"
                        anchors.verticalCenter: parent.verticalCenter
                        height: 14
                        color: mock.look.mark
                        Behavior on color { Eased {} }
                    }
                    OText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: mock.words.brand
                        size: 13
                        weight: Font.DemiBold
                    }
                }
            }

            Repeater {
                model: mock.words.nav

                Rectangle {
                    id: item
                    objectName: "nav-" + modelData.text

                    required property mockNavItem modelData

                    width: sideColumn.width
                    height: label.implicitHeight + 12
                    radius: 6
                    color: modelData.lead ? mock.look.leadFill : mock.look.navFill
                    Behavior on color { Eased {} }

                    OText {
                        id: label
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.text
                        size: 13
                        weight: item.modelData.lead ? Font.DemiBold : Font.Normal
                        color: item.modelData.lead ? mock.look.leadInk : mock.look.navInk
                        Behavior on color { Eased {} }
                    }
                }
            }
        }
    }

    Rectangle {
        id: main
        objectName: "main"

        x: side.width
        width: mock.width - side.width
        height: mainColumn.implicitHeight + 36
        anchors.verticalCenter: parent.verticalCenter
        color: mock.look.main
        Behavior on color { Eased {} }

        Column {
            id: mainColumn
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 12

            OText {
                id: headline
                objectName: "headline"

                // The one run that turns red, eased like every other colour.
                property color word: mock.look.word
                Behavior on word { Eased {} }

                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                text: StyledRuns.join([{ text: mock.words.headlineBefore },
                                       { text: mock.words.headlineWord, color: headline.word },
                                       { text: mock.words.headlineAfter }])
                size: 20
                weight: Font.Bold
                tracking: -0.5
            }

            Repeater {
                model: mock.words.rows

                Item {
                    id: row
                    objectName: "row-" + modelData.title

                    required property mockWorkRow modelData

                    width: mainColumn.width
                    height: Math.max(title.implicitHeight, badge.height) + 16

                    OText {
                        id: title
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(OFonts.naturalWidth(font, text), parent.width - badge.width - 8)
                        wrapMode: Text.WordWrap
                        text: row.modelData.title
                        style: OType.Small
                    }
                    Rectangle {
                        id: badge
                        objectName: "badge"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: status.implicitWidth + 16
                        height: status.implicitHeight + 6
                        radius: height / 2
                        color: mock.look.badgeFill
                        Behavior on color { Eased {} }

                        OText {
                            id: status
                            anchors.centerIn: parent
                            text: row.modelData.status
                            size: 11
                            weight: Font.Bold
                            color: mock.look.badgeInk
                            Behavior on color { Eased {} }
                        }
                    }
                    OHairline {
                        objectName: "hairline"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: mock.look.hairline
                        Behavior on color { Eased {} }
                    }
                }
            }

            Item {
                width: parent.width
                height: buttons.height + 4

                Row {
                    id: buttons
                    y: 4
                    spacing: 8

                    Rectangle {
                        objectName: "approve"
                        width: approve.implicitWidth + 24
                        height: approve.implicitHeight + 16
                        radius: 8
                        color: mock.look.approveFill
                        Behavior on color { Eased {} }

                        OText {
                            id: approve
                            anchors.centerIn: parent
                            text: mock.words.approve
                            size: 13
                            weight: Font.DemiBold
                            color: O.white
                        }
                    }
                    Rectangle {
                        objectName: "sendBack"
                        width: sendBack.implicitWidth + 24
                        height: sendBack.implicitHeight + 16
                        radius: 8
                        color: "transparent"
                        border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
                        border.pixelAligned: false
                        border.color: mock.look.sendBack
                        Behavior on border.color { Eased {} }

                        OText {
                            id: sendBack
                            anchors.centerIn: parent
                            text: mock.words.sendBack
                            size: 13
                            weight: Font.DemiBold
                            color: mock.look.sendBack
                            Behavior on color { Eased {} }
                        }
                    }
                }
            }
        }
    }
}
