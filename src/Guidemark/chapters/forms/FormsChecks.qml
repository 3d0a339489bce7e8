pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI
import Guidemark.chapters.forms
// Last: the book's Layout page would hide the layouts' attached Layout.
import QtQuick.Layouts

// The three notification checkboxes over the shared cells; both sections
// show the same three values.
ColumnLayout {
    id: checks

    required property FormsChapter chapter
    // The chapter's `choice` rows, in the order of its `notified`.
    required property var rows

    spacing: 10

    Repeater {
        model: checks.rows

        OChoice {
            required property formsChoice choice
            required property int index

            // Whole points: the layout rounds widths down, and a row a
            // hair narrower than its text would wrap it.
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
            kind: OChoiceStyle.Checkbox
            title: choice.title
            detail: choice.detail
            on: choice.on
            onClicked: checks.chapter.flipNotification(index)
        }
    }
}
