import QtQuick
import OrmselUI

// The mark and the typed name side by side, both in `color`, centred on one line.
Row {
    id: lockup

    property real size: 20
    property color color: O.ink

    spacing: size * 0.3

    OMark {
        anchors.verticalCenter: parent.verticalCenter
        height: lockup.size * 0.86
        color: lockup.color
    }
    OWordmark {
        anchors.verticalCenter: parent.verticalCenter
        size: lockup.size
        color: lockup.color
    }
}
