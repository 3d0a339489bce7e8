import QtQuick
import OrmselUI

// The front page of the book, kept plain until its own page is written: white
// paper with the book's name, so every unwritten chapter has somewhere to land.
Rectangle {
    objectName: "home"
    color: O.white

    OText {
        anchors.centerIn: parent
        text: "Ormsel \u2014 Guidemark"
        size: 28
        weight: Font.Bold
        tracking: -0.84
    }
}
