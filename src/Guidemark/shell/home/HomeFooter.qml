import QtQuick
import OrmselUI

// The last line of the front page: the lockup, an illustration midway, and
// the closing words, all standing on one bottom line.
Item {
    id: footer
    objectName: "homeFooter"

    implicitHeight: 48 + Math.max(signature.height, art.height, closing.height) + 48

    Column {
        id: signature

        y: footer.height - 48 - height
        spacing: 6

        OLockup { size: 22 }
        OText {
            text: "Software for actual work"
            style: OType.Label
            color: O.slate
        }
    }

    OArt {
        id: art
        // Midway between the lockup block and the closing words.
        x: signature.width + (closing.x - signature.width - width) / 2
        y: footer.height - 48 - height
        width: 120
        name: "29-small-steps-compound"
    }

    Row {
        id: closing

        x: footer.width - width
        y: footer.height - 48 - height

        OText {
            text: "Build useful things"
            size: 40
            weight: Font.Bold
            tracking: -1.5
        }
        OText {
            text: "."
            size: 40
            weight: Font.Bold
            tracking: -1.5
            color: O.magma
        }
    }
}
