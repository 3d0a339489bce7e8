import QtQuick
import QtQuick.Templates as T

// What every button of the kit shares: a second click in quick succession is
// a click too, not a double click. Once anything listens for a double click,
// the template swallows the second click of a quick pair; listening here
// gives it back, so two clicks always act twice.
//
//   OButtonBase { onClicked: …; contentItem: …; background: … }
T.AbstractButton {
    onDoubleClicked: clicked()
}
