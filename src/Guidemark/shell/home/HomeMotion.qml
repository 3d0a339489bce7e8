import QtQuick
import Guidemark
import OrmselUI

// The one place the reader sets how much the book moves; every pick is
// remembered at once.
Column {
    id: decision

    required property HomeState visit

    spacing: 12

    OText {
        text: "How much motion?"
        size: 22
        weight: Font.DemiBold
        tracking: -0.3
    }
    OText {
        width: parent.width
        wrapMode: Text.WordWrap
        text: "Static is the brief\u2019s worst case. Subtle is a raised eyebrow. Expressive is this page right now."
        style: OType.Body
        color: O.inkSoft
    }
    OSegmented {
        objectName: "motionPicker"
        options: decision.visit.motions
        selection: Book.motion
        onSelected: value => Book.motion = value
    }
}
