import QtQuick
import Guidemark
import OrmselUI

// The whole personality in one line, on an ink card that leans a little
// (`tilt`, upright with static motion; a change of motion turns it at once).
Item {
    id: rule
    objectName: "rule"

    property real tilt: 0

    implicitHeight: card.height
    opacity: reveal.fade
    transform: Translate { y: reveal.rise }

    Reveal { id: reveal }

    Rectangle {
        id: card
        objectName: "ruleCard"

        width: rule.width
        height: lines.height + 2 * 52
        radius: O.radius.l
        color: O.ink
        rotation: rule.tilt
        antialiasing: true

        Column {
            id: lines

            x: 52
            y: 52
            width: card.width - 2 * 52
            spacing: 16

            OText {
                text: "The whole personality, in one line"
                style: OType.Label
                tracking: 2
                color: O.alpha(O.white, 0.7)
            }
            Column {
                width: parent.width
                spacing: -4

                OText {
                    width: Math.min(OFonts.naturalWidth(font, text), parent.width)
                    wrapMode: Text.WordWrap
                    text: "The product is polished."
                    size: 56
                    weight: Font.Bold
                    tracking: -2
                    lineSpacing: -4
                    color: O.white
                }
                OText {
                    width: Math.min(OFonts.naturalWidth(font, text), parent.width)
                    wrapMode: Text.WordWrap
                    text: "The company has a smirk."
                    size: 56
                    weight: Font.Bold
                    tracking: -2
                    lineSpacing: -4
                    color: O.magma
                }
            }
            OText {
                width: Math.min(OFonts.naturalWidth(font, text), parent.width, 600)
                wrapMode: Text.WordWrap
                text: "Everything else in this book is how to keep that true across products, agents, and a very bad day."
                size: 18
                color: O.alpha(O.white, 0.75)
            }
        }
    }
}
