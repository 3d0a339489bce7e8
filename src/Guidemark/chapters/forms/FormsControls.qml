pragma ComponentBehavior: Bound
import QtQuick
import Guidemark
import OrmselUI
import Guidemark.chapters.forms
// Last: the book's Layout page would hide the layouts' attached Layout.
import QtQuick.Layouts

// The four kinds of choice control side by side: radios and checkboxes on
// the cells the invite form shares, section 02's own switches, and a select
// of every team. Narrower than they would like, they share the row and
// their words wrap; the select keeps its width.
ShareRow {
    id: controls

    required property FormsChapter chapter

    spacing: 28

    OField {
        objectName: "radioField"
        label: controls.chapter.fields.radio.label

        FormsRadios {
            width: parent.width
            chapter: controls.chapter
            rows: controls.chapter.plans
        }
    }

    OField {
        objectName: "checkboxField"
        label: controls.chapter.fields.checkbox.label

        FormsChecks {
            width: parent.width
            chapter: controls.chapter
            rows: controls.chapter.notifications
        }
    }

    OField {
        objectName: "toggleField"
        label: controls.chapter.fields.toggle.label

        ColumnLayout {
            width: parent.width
            spacing: 12

            Repeater {
                model: controls.chapter.switches

                OToggle {
                    required property formsChoice choice
                    required property int index

                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    title: choice.title
                    detail: choice.detail
                    on: choice.on
                    disabled: choice.disabled
                    onFlipped: value => controls.chapter.setSwitch(index, value)
                }
            }
        }
    }

    OField {
        objectName: "selectField"
        ShareRow.least: 200
        label: controls.chapter.fields.select.label
        help: controls.chapter.fields.select.help

        FormsSelect {
            objectName: "teamSelect"
            implicitWidth: 200
            names: controls.chapter.teams
            current: controls.chapter.team
            onPicked: name => controls.chapter.team = name
        }
    }
}
