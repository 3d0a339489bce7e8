pragma ComponentBehavior: Bound
import QtQuick
import OrmselUI

// An agent or the system speaking in a comic-style bubble: the speaker's tag
// and name, the sentence, and small buttons when it asks something. It grows
// out of its tail when it is first shown (not when it is built), buttons and all.
//
//   OSpeech {
//       actor: Actor.hq; text: "Want the long version?"; tail: SpeechLook.Leading; tone: SpeechLook.Ink
//       actions: ["Yes", "No"]
//       onAct: (title) => …
//   }
Item {
    id: speech

    property var actor: null          // anything with code, vendor and name
    property string text
    property alias tail: look.tail
    property alias tone: look.tone
    property var actions: []          // button titles, in order

    // A button was pressed; the bubble itself stays.
    signal act(string title)

    implicitWidth: look.roomLeft + body.width + look.roomRight
    implicitHeight: look.roomTop + body.height + look.roomBottom

    SpeechLook {
        id: look
    }

    // Out of the tail, with a slight overshoot; opacity cannot overshoot.
    OSpringValue { id: shown; response: 0.38; damping: 0.55; target: 0 }
    OAppear { onAppeared: shown.target = 1 }
    opacity: Math.min(1, Math.max(0, shown.value))
    transform: Scale {
        readonly property point anchor: look.anchor(speech.width, speech.height)
        origin.x: anchor.x
        origin.y: anchor.y
        xScale: 0.4 + 0.6 * shown.value
        yScale: xScale
    }

    Item {
        id: body
        objectName: "body"
        x: look.roomLeft
        y: look.roomTop
        // Padding 16 across, 12 above and 14 below; at most 300 wide.
        width: Math.min(300, content.implicitWidth + 32)
        height: content.height + 26

        BubbleShape {
            anchors.fill: parent
            tail: speech.tail
            fill: look.body
            shadow: look.shadow
            stroke: O.ink
        }

        Column {
            id: content
            x: 16
            y: 12
            width: body.width - 32
            spacing: 6

            Row {
                spacing: 8
                OAgentTag {
                    anchors.verticalCenter: parent.verticalCenter
                    actor: speech.actor
                    size: AgentTagLook.S
                }
                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: speech.actor ? speech.actor.name : ""
                    size: 13
                    weight: Font.Bold
                    tracking: 0.26
                    color: look.text
                }
            }
            OText {
                width: Math.min(OFonts.naturalWidth(font, text), 268)
                text: speech.text
                size: 16
                weight: Font.Medium
                tracking: -0.16
                lineSpacing: 3
                wrapMode: Text.Wrap
                color: look.text
            }
            Row {
                visible: speech.actions.length > 0
                topPadding: 6
                spacing: 8
                Repeater {
                    model: speech.actions
                    OButton {
                        required property string modelData
                        required property int index
                        text: modelData
                        kind: look.actionKind(index)
                        small: true
                        ink: look.onInk
                        onClicked: speech.act(modelData)
                    }
                }
            }
        }
    }
}
