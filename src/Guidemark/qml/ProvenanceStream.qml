import QtQuick
import Guidemark
import OrmselUI

// The store's log, newest line first.
Rectangle {
    id: stream

    required property ProvenanceChapter chapter

    implicitHeight: empty.height
    radius: 12
    color: O.white
    border.color: O.mist
    border.width: 1.5

    OText {
        id: empty
        objectName: "nothingYet"
        visible: Book.comm.log.length === 0
        padding: 14
        text: "Nothing on the wire yet."
        style: "small"
        color: O.slate
    }
}
