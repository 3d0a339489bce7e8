import QtQuick
import Guidemark
import OrmselUI

// The tweet rule, live: the draft in an editor with its meter on the left,
// and on the right what the reader gets once the budget has cut it. Every
// keystroke shows its result at once; nothing here animates.
Item {
    id: tweet

    required property ProvenanceChapter chapter

    implicitHeight: Math.max(editing.height, preview.height)

    Column {
        id: editing

        width: tweet.width - 24 - 340
        spacing: 8

        OText {
            text: tweet.chapter.words.wants
            style: OType.Label
            color: O.slate
        }
        OTextEditor {
            objectName: "draftEditor"
            width: parent.width
            height: 150
            size: 15
            weight: Font.Normal
            text: tweet.chapter.draft
            onEdited: text => tweet.chapter.draft = text
        }
        Item {
            width: parent.width
            implicitHeight: Math.max(counter.height, over.height, 6)

            // The track, and as much of it as the draft fills.
            Rectangle {
                id: track
                objectName: "track"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 10 - counter.width - (tweet.chapter.over ? 10 + over.width : 0)
                height: 6
                radius: 3
                color: O.mist

                Rectangle {
                    objectName: "bar"
                    width: track.width * tweet.chapter.fill
                    height: parent.height
                    radius: 3
                    color: tweet.chapter.over ? O.error : O.ink
                }
            }
            OText {
                id: counter
                objectName: "counter"
                anchors.verticalCenter: parent.verticalCenter
                x: track.width + 10
                text: tweet.chapter.counter
                style: OType.Mono
                size: 12
            }
            OText {
                id: over
                objectName: "over"
                anchors.verticalCenter: parent.verticalCenter
                x: counter.x + counter.width + 10
                visible: tweet.chapter.over
                text: tweet.chapter.overText
                face: "mono"
                size: 12
                weight: Font.DemiBold
                color: O.error
            }
        }
    }

    // The column's frame is 340 wide; what it holds sits centred in it.
    Item {
        id: preview

        x: tweet.width - 340
        width: 340
        implicitHeight: seen.height

        Column {
            id: seen

            x: (parent.width - width) / 2
            width: Math.min(340, Math.max(seesLabel.implicitWidth, card.width, note.implicitWidth))
            spacing: 8

            OText {
                id: seesLabel
                text: tweet.chapter.words.sees
                style: OType.Label
                color: O.slate
            }
            Rectangle {
                id: card
                objectName: "previewCard"

                width: Math.min(340, Math.max(speaker.implicitWidth, kept.implicitWidth, tweet.chapter.hasRest ? rest.implicitWidth : 0) + 32)
                height: cardStack.implicitHeight + 32
                radius: 12
                color: O.soft

                Column {
                    id: cardStack

                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 8

                    Row {
                        id: speaker
                        spacing: 8

                        OOrigin {
                            anchors.verticalCenter: parent.verticalCenter
                            source: Source.Agent
                            actor: tweet.chapter.claude
                        }
                        OText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: tweet.chapter.words.speaker
                            size: 14
                            weight: Font.DemiBold
                        }
                    }
                    OText {
                        id: kept
                        objectName: "kept"
                        width: Math.min(OFonts.naturalWidth(font, text), parent.width)
                        wrapMode: Text.Wrap
                        text: tweet.chapter.kept
                        style: OType.Body
                    }
                    OText {
                        id: rest
                        objectName: "rest"
                        visible: tweet.chapter.hasRest
                        text: tweet.chapter.restLabel
                        style: OType.Mono
                        size: 12
                    }
                }
            }
            OHandNote {
                id: note
                text: tweet.chapter.words.survives
                size: 22
                tilt: -3
                color: O.magma
            }
        }
    }
}
