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
            id: meter
            objectName: "dose" + index

            required property mixRow dose
            required property int index
            // The number shown, on its way to the share.
            property real count: meter.dose.count

            width: (mix.width - 2 * mix.spacing) / 3
            spacing: 10

            Behavior on count {
                enabled: meter.dose.step.curve.animated
                SequentialAnimation {
                    PauseAnimation { duration: meter.dose.step.delay }
                    OAnimation { motion: meter.dose.step.curve }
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
                    width: parent.width * meter.count / 100
                    height: parent.height
                    color: meter.dose.color
                }
            }

            Item {
                width: parent.width
                implicitHeight: number.height

                DigitCounter {
                    id: number
                    digits: mix.visit.digits(Math.round(meter.count))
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
                text: meter.dose.name
                size: 20
                weight: Font.DemiBold
                tracking: -0.3
            }
            OText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: meter.dose.line
                style: OType.Small
                color: O.inkSoft
            }
        }
    }
}
