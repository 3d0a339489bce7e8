import QtQuick
import Guidemark
import Guidemark.chapters.agents
import OrmselUI

// A decision: the agent's question as an ink bubble with its verbs (which do
// nothing here: the session is only shown), and "The rest" button that folds
// the long text behind it in and out, apart from the tool calls.
Item {
    id: decision

    required property agentsTurn turn
    required property AgentsChapter chapter

    readonly property bool open: chapter.openMore === turn.trace

    objectName: "turn-" + turn.trace
    implicitHeight: stack.height + attachment.shown

    OSpringValue {
        id: fold
        response: O.houseSpring.response
        damping: O.houseSpring.damping
        target: decision.open ? 1 : 0
    }

    Column {
        id: stack
        width: decision.width
        spacing: 8

        OSpeech {
            objectName: "decisionBubble"
            actor: decision.turn.actor
            text: decision.turn.text
            tail: SpeechLook.TopLeading
            tone: SpeechLook.Ink
            actions: decision.turn.actions
        }
        OButton {
            objectName: "restButton"
            visible: decision.turn.hasMore
            text: decision.turn.rest
            kind: OButtonStyle.Secondary
            small: true
            onClicked: decision.chapter.toggleMore(decision.turn.trace)
        }
    }

    OText {
        id: attachment
        objectName: "attachment"

        readonly property real shown: (8 + height) * Math.max(0, fold.value)

        y: stack.height + 8
        width: Math.min(OFonts.naturalWidth(font, text), 520, decision.width)
        wrapMode: Text.Wrap
        text: decision.turn.more
        style: OType.Small
        color: O.inkSoft
        opacity: Math.min(1, Math.max(0, fold.value))
        visible: decision.turn.hasMore && opacity > 0
    }
}
