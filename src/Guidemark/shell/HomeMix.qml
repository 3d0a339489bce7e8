pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI

// The personality in three doses, side by side: a bar that grows to its
// share and a counter that counts up to it, each a tenth of a second after
// the one before (at once with static motion).
Row {
    id: mix

    required property HomeState visit

    spacing: 28

    Repeater {
        model: mix.visit.mix

        Column {
            id: dose
            objectName: "dose" + index

            required property mixRow modelData
            required property int index
            readonly property var step: mix.visit.countUp[index]
            // The number shown, on its way to the share.
            property real count: mix.visit.counts[index]

            width: (mix.width - 2 * mix.spacing) / 3
            spacing: 10

            Behavior on count {
                enabled: dose.step.curve.animated
                SequentialAnimation {
                    PauseAnimation { duration: dose.step.delay }
                    OAnimation { motion: dose.step.curve }
                }
            }

            Item {
                width: parent.width
                height: 6

                Rectangle {
                    anchors.fill: parent
                    color: O.mist
                }
                Rectangle {
                    objectName: "bar"
                    width: parent.width * dose.count / 100
                    height: parent.height
                    color: dose.modelData.color
                }
            }

            Item {
                width: parent.width
                implicitHeight: number.height

                DigitCounter {
                    id: number
                    digits: mix.visit.digits(Math.round(dose.count))
                    cell: mix.visit.digitCell
                }
                OText {
                    anchors.left: number.right
                    anchors.leftMargin: 2
                    anchors.baseline: number.baseline
                    text: "%"
                    size: 20
                    weight: Font.DemiBold
                    color: O.slate
                }
            }

            OText {
                text: dose.modelData.name
                size: 20
                weight: Font.DemiBold
                tracking: -0.3
            }
            OText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: dose.modelData.line
                style: OType.Small
                color: O.inkSoft
            }
        }
    }
}
