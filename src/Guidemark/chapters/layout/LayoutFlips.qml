import QtQuick
import Guidemark
import Guidemark.chapters.layout
import OrmselUI

// What flips between the web book and this window: a header row, then one
// row per topic, each column as wide as its widest cell while the three fit;
// where they do not, the widest answers wrap first. The Mac column reads
// darker than the web one.
ColumnGrid {
    id: grid

    required property var flips
    required property layoutWords words

    columnSpacing: 24
    rowSpacing: 10

    Item {
        OText {
            text: ""
            style: OType.Label
            color: O.slate
        }
        OText {
            text: grid.words.web
            style: OType.Label
            color: O.slate
        }
        OText {
            text: grid.words.mac
            style: OType.Label
            color: O.slate
        }
    }

    Repeater {
        model: grid.flips

        Item {
            id: flip

            required property layoutFlip modelData

            OText {
                objectName: "topic"
                wrapMode: Text.WordWrap
                text: flip.modelData.topic
                size: 15
                weight: Font.DemiBold
            }
            OText {
                objectName: "web"
                wrapMode: Text.WordWrap
                text: flip.modelData.web
                style: OType.Small
                color: O.inkSoft
            }
            OText {
                objectName: "mac"
                wrapMode: Text.WordWrap
                text: flip.modelData.mac
                style: OType.Small
            }
        }
    }
}
