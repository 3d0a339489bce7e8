import QtQuick
import Guidemark
import Guidemark.chapters.forms
import OrmselUI

// Text inputs in every state: two that keep their constant whatever is typed
// (yet take the focus, to show what focus looks like), the shared e-mail
// address whose error shows once it was submitted, a disabled owner and a
// read-only session id.
AdaptiveGrid {
    id: inputs

    required property FormsChapter chapter
    readonly property formsInputs rows: chapter.inputs

    minimum: 300
    columnSpacing: 24
    rowSpacing: 24

    ConstantField { row: inputs.rows.workspace; inputName: "workspaceInput" }
    ConstantField { row: inputs.rows.release; inputName: "releaseInput" }

    OField {
        objectName: "emailField"
        label: inputs.rows.email.label
        optional: inputs.rows.email.optional
        help: inputs.rows.email.help
        error: inputs.chapter.emailError

        OTextField {
            objectName: "emailInput"
            width: parent.width
            placeholderText: inputs.rows.email.placeholder
            text: inputs.chapter.email
            onTextEdited: inputs.chapter.email = text
            onAccepted: inputs.chapter.submitEmail()
        }
    }

    OField {
        label: inputs.rows.owner.label
        help: inputs.rows.owner.help
        disabled: inputs.rows.owner.disabled

        OTextField {
            objectName: "ownerInput"
            width: parent.width
            text: inputs.rows.owner.value
            enabled: !inputs.rows.owner.disabled
        }
    }

    OField {
        label: inputs.rows.session.label
        help: inputs.rows.session.help

        OTextField {
            objectName: "sessionInput"
            width: parent.width
            text: inputs.rows.session.value
            readOnly: true
        }
    }

    // A field that shows its constant and refuses every edit, yet still takes
    // the focus and the caret.
    component ConstantField: OField {
        id: constant

        required property formsInput row
        required property string inputName

        label: row.label
        help: row.help

        OTextField {
            objectName: constant.inputName
            width: parent.width
            placeholderText: constant.row.placeholder
            text: constant.row.value
            validator: ConstantText { text: constant.row.value }
        }
    }
}
