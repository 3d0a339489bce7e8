pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.layout
import OrmselUI

// One object on a card: a header that stays, three tabs, and the text of the
// selected facet. A tab changes the facet inside a spring; the old text
// cross-fades into the new one and the card follows its height. Built
// hidden, it takes its laid-out height at once: nothing glides unseen.
Rectangle {
    id: card

    required property LayoutChapter chapter
    readonly property curve tabMotion: OAnim.house

    implicitHeight: stack.implicitHeight + 40
    radius: 14
    color: O.white
    border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
    border.pixelAligned: false
    border.color: O.mist

    Column {
        id: stack

        x: 20
        y: 20
        width: parent.width - 40

        Item {
            width: header.width
            height: header.height + 12

            Row {
                id: header
                objectName: "cardHeader"

                spacing: 10

                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.chapter.card.number
                    face: "mono"
                    size: 13
                    weight: Font.DemiBold
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.chapter.card.name
                    size: 17
                    weight: Font.DemiBold
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.chapter.card.state
                    style: OType.Mono
                    size: 12
                }
            }
        }

        Row {
            spacing: 4

            Repeater {
                model: card.chapter.facets

                OPlainButton {
                    id: tab

                    required property layoutFacet facet
                    readonly property bool selected: facet.selected
                    property color ink: selected ? O.white : O.ink

                    objectName: "tab" + facet.label
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 8
                    bottomPadding: 8
                    onClicked: card.chapter.select(facet.label)
                    Behavior on ink { enabled: card.visible; OColorAnimation { motion: card.tabMotion } }

                    background: Rectangle {
                        radius: 8
                        color: O.ink
                        opacity: tab.selected ? 1 : 0
                        Behavior on opacity { enabled: card.visible; OAnimation { motion: card.tabMotion } }
                    }

                    contentItem: Row {
                        spacing: 6

                        OText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: tab.facet.label
                            size: 14
                            weight: Font.DemiBold
                            color: tab.ink
                        }
                        OText {
                            objectName: "count"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: tab.facet.counted
                            text: tab.facet.count
                            style: OType.Mono
                            size: 11
                        }
                    }
                }
            }
        }

        // Every facet's text lies here at once; the selected one takes its
        // height and the others fade out over it.
        Item {
            id: body
            objectName: "facetBody"

            width: parent.width
            height: 14 + texts.childrenRect.height
            Behavior on height { enabled: card.visible; OAnimation { motion: card.tabMotion } }

            Item {
                id: texts

                y: 14
                width: parent.width

                Repeater {
                    model: card.chapter.facets

                    Item {
                        id: layer
                        objectName: "facet"

                        required property layoutFacet facet
                        readonly property bool shown: facet.selected

                        width: texts.width
                        height: shown ? facetText.implicitHeight : 0
                        visible: opacity > 0
                        opacity: shown ? 1 : 0
                        Behavior on opacity { enabled: card.visible; OAnimation { motion: card.tabMotion } }

                        OText {
                            id: facetText
                            objectName: "facetText"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: layer.facet.body
                            style: OType.Body
                        }
                    }
                }
            }
        }
    }
}
