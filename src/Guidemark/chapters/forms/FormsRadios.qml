pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI
import Guidemark.chapters.forms
// Last: the book's Layout page would hide the layouts' attached Layout.
import QtQuick.Layouts

// Radios over the one shared role: a row is on while the role is its value,
// and a click makes it so. A disabled row is never on.
ColumnLayout {
    id: radios

    required property FormsChapter chapter
    // [{title, detail, value, disabled}, …]
    required property var rows

    spacing: 10

    Repeater {
        model: radios.rows

        OChoice {
            required property formsChoice modelData

            // Whole points: the layout rounds widths down, and a row a
            // hair narrower than its text would wrap it.
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
            kind: OChoiceStyle.Radio
            title: modelData.title
            detail: modelData.detail
            on: !modelData.disabled && radios.chapter.role === modelData.value
            disabled: modelData.disabled
            onClicked: radios.chapter.role = modelData.value
        }
    }
}
