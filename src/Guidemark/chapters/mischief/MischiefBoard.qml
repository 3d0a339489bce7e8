pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.mischief
import OrmselUI

// The sticker sheet beside the board. A cell sticks its illustration on the
// board, or peels it off again; the cell is rose while its sticker is on.
// Stickers lie where they fell, later ones over earlier ones, and hang over
// the board's edge where they land near it. From four on, the board
// protests.
Row {
    id: stickers

    required property MischiefChapter chapter

    spacing: 24

    Grid {
        id: sheet
        objectName: "stickerSheet"

        columns: 7
        columnSpacing: 6
        rowSpacing: 6

        Repeater {
            model: stickers.chapter.cells

            OPlainButton {
                id: cell

                required property mischiefSheetCell sheetCell
                readonly property bool stuck: sheetCell.stuck

                objectName: "cell " + sheetCell.file
                width: 56
                height: 56
                padding: 4
                onClicked: stickers.chapter.toggle(cell.sheetCell.file)

                background: Rectangle {
                    radius: 8
                    color: cell.stuck ? O.rose : O.soft
                    Behavior on color { OColorAnimation { motion: stickers.chapter.boardChange } }
                }
                contentItem: OArt {
                    name: cell.sheetCell.file
                }
            }
        }
    }

    Item {
        id: board
        objectName: "board"

        width: Math.max(0, stickers.width - sheet.width - stickers.spacing)
        height: 360

        Rectangle {
            objectName: "boardGround"
            anchors.fill: parent
            radius: O.radius.m
            color: O.white
            border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
            border.pixelAligned: false
            border.color: stickers.chapter.themePark ? O.error : O.mist
            antialiasing: true
            Behavior on border.color { OColorAnimation { motion: stickers.chapter.boardChange } }
        }

        // One delegate per sticker, kept by its id: a tap adds or takes away
        // exactly one, and the rest do not move.
        Repeater {
            objectName: "boardStickers"
            model: stickers.chapter.stickers

            Item {
                id: placed

                required property boardSticker sticker
                required property string stickerKey
                required property curve change
                required property bool leaving
                // 0 before it arrives (from the animation below) and after
                // it left, 1 while it sits there.
                property real presence

                objectName: "sticker " + sticker.file
                width: 110
                height: art.height
                // Its centre at the fractions of the board, plus half its width.
                x: board.width * sticker.x + 55 - width / 2
                y: board.height * sticker.y + 55 - height / 2
                rotation: sticker.r
                scale: Math.max(0.00001, presence)
                opacity: Math.min(1, Math.max(0, presence))

                OArt {
                    id: art
                    width: 110
                    name: placed.sticker.file
                    sticker: true
                }

                OAnimation on presence {
                    id: arrive
                    from: 0
                    to: 1
                    motion: placed.change
                }
                OAnimation {
                    id: depart
                    target: placed
                    property: "presence"
                    to: 0
                    motion: placed.change
                    onFinished: stickers.chapter.stickers.left(placed.stickerKey)
                }
                onLeavingChanged: {
                    if (leaving) {
                        arrive.stop();
                        depart.start();
                    }
                }
            }
        }

        OHandNote {
            objectName: "calmNote"
            x: 24
            y: 24
            visible: calm.visible
            opacity: calm.opacity
            text: stickers.chapter.words.calm
            size: 24
            tilt: -3
            color: O.magma

            MischiefPresence {
                id: calm
                shown: stickers.chapter.empty
                motion: stickers.chapter.boardChange
            }
        }

        OHandNote {
            objectName: "themeParkNote"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 24
            visible: protest.visible
            opacity: protest.opacity
            text: stickers.chapter.words.themePark
            size: 30
            tilt: -6
            color: O.error

            MischiefPresence {
                id: protest
                shown: stickers.chapter.themePark
                motion: stickers.chapter.boardChange
            }
        }

        OButton {
            objectName: "peel"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            // Gone for the pointer the moment the board is empty, while it fades.
            enabled: !stickers.chapter.empty
            visible: peel.visible
            opacity: peel.opacity
            text: stickers.chapter.words.peel
            kind: OButtonStyle.Secondary
            small: true
            onClicked: stickers.chapter.peel()

            MischiefPresence {
                id: peel
                shown: !stickers.chapter.empty
                motion: stickers.chapter.boardChange
            }
        }
    }
}
