import QtQuick
import Guidemark
import OrmselUI

// The top of the front page: what Ormsel is, in two lines and a paragraph,
// with the relaxing illustration and a note beside it.
Item {
    id: hero
    objectName: "hero"

    // 80 above and 70 below whichever column reaches lower.
    implicitHeight: Math.max(words.y + words.height, art.y + art.height) + 70
    opacity: reveal.fade
    transform: Translate { y: reveal.rise }

    Reveal { id: reveal }

    Column {
        id: words
        objectName: "heroWords"

        y: 80
        // The spacer between the words and the art keeps its least width
        // of 8, with the row's 32 on either side of it.
        width: hero.width - 250 - 32 - 8 - 32
        spacing: 22

        OKicker { text: "Software for actual work" }
        PageTitle {
            width: parent.width
            first: "Extremely competent."
            second: "Suspiciously human."
            size: 88
            tracking: -4.84
            lineSpacing: -12
        }
        OText {
            width: Math.min(OFonts.naturalWidth(font, text), parent.width, 620)
            wrapMode: Text.WordWrap
            text: "Ormsel is one human and a growing set of machines building useful software. The work is serious. The company is not impressed with itself."
            size: 21
            lineSpacing: 5
            color: Chapters.lede
        }
    }

    Column {
        id: art
        objectName: "heroArt"

        x: hero.width - 250
        y: 80 + 30
        width: 250
        spacing: 4

        OArt {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            name: "28-relaxing-laptop-coffee"
        }
        OHandNote {
            objectName: "heroNote"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "You, Claude, Codex.\nAgainst the world."
            size: 26
            tilt: -5
            color: O.magma
        }
    }
}
