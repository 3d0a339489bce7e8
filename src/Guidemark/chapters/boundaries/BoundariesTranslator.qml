pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import Guidemark.chapters.boundaries
import OrmselUI

// Six corporate sentences, each a row that turns plain when clicked: struck
// and greyed, with the plain sentence beside it on a rose ground. A row keeps
// its height either way, the plain sentence holding its place while hidden.
// "Fog It Up Again" clouds them all at once.
Column {
    id: translator

    required property BoundariesChapter chapter

    spacing: 10

    Repeater {
        model: translator.chapter.translations

        OPlainButton {
            id: row
            objectName: "translation" + index

            required property boundariesTranslation translation
            required property int index
            readonly property bool done: row.translation.done

            width: translator.width
            padding: 14
            // A translated row no longer reacts; only the fog brings it back.
            enabled: !done
            onClicked: translator.chapter.translate(index)

            background: Rectangle {
                radius: 12
                color: row.done ? O.alpha(O.rose, 0.6) : O.soft
                Behavior on color { OColorAnimation { motion: translator.chapter.change } }
            }

            contentItem: Sentences {
                from: row.translation.corporate
                to: row.translation.plain
                done: row.done
                change: translator.chapter.change
            }
        }
    }

    OButton {
        objectName: "fog"
        text: translator.chapter.fogLabel
        kind: OButtonStyle.Secondary
        small: true
        onClicked: translator.chapter.fog()
    }

    // The corporate sentence, the arrow and the plain sentence, top-aligned;
    // the two sentences share what the arrow leaves, 14 either side of it.
    component Sentences: Item {
        id: sentences

        required property string from
        required property string to
        required property bool done
        required property curve change
        readonly property real column: (width - arrow.width - 28) / 2

        implicitHeight: Math.max(corporate.implicitHeight, arrow.implicitHeight, plain.implicitHeight)

        OText {
            id: corporate
            objectName: "corporate"
            width: sentences.column
            wrapMode: Text.WordWrap
            text: sentences.from
            style: OType.Body
            strikethrough: sentences.done
            strikeColor: O.magma
            color: sentences.done ? O.slate : O.ink
            Behavior on color { OColorAnimation { motion: sentences.change } }
        }
        OText {
            id: arrow
            x: corporate.width + 14
            text: "\u2192"
            size: 18
            weight: Font.DemiBold
            color: O.magma
        }
        OText {
            id: plain
            objectName: "plain"
            x: arrow.x + arrow.width + 14
            width: sentences.column
            wrapMode: Text.WordWrap
            text: sentences.to
            size: 17
            weight: Font.DemiBold
            opacity: sentences.done ? 1 : 0
            Behavior on opacity { OAnimation { motion: sentences.change } }
        }
    }
}
