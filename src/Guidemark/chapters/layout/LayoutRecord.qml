import Guidemark.chapters.layout
import QtQuick
import Guidemark
import OrmselUI
// Last: the book's Layout page would hide the layouts' attached Layout.
import QtQuick.Layouts

// A contact record whose missing values say what kind of missing they are:
// a label column as wide as its widest label, then each value, slate when it
// is missing, with a verb in magma or a note in slate beside it. The verbs
// show what the record would offer; they do nothing.
Rectangle {
    id: record

    required property var fields

    implicitWidth: grid.implicitWidth + 40
    implicitHeight: grid.implicitHeight + 40
    radius: 14
    color: O.soft

    GridLayout {
        id: grid

        x: 20
        y: 20
        columns: 2
        columnSpacing: 24
        rowSpacing: 12

        Repeater {
            model: record.fields

            OText {
                required property layoutField modelData
                required property int index

                Layout.row: index
                Layout.column: 0
                text: modelData.label
                style: OType.Label
                color: O.slate
            }
        }
        Repeater {
            model: record.fields

            Row {
                id: value

                required property layoutField modelData
                required property int index

                Layout.row: index
                Layout.column: 1
                spacing: 10

                OText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: value.modelData.value
                    style: OType.Body
                    color: value.modelData.missing ? O.slate : O.ink
                }
                OText {
                    objectName: "verb"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: value.modelData.verb
                    text: value.modelData.second
                    size: 15
                    weight: Font.DemiBold
                    color: O.magma
                }
                OText {
                    objectName: "note"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !value.modelData.verb && text !== ""
                    text: value.modelData.second
                    style: OType.Small
                    color: O.slate
                }
            }
        }
    }
}
