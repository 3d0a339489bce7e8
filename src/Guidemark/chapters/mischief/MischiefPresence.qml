import QtQuick
import OrmselUI

// How much of something is there, from 0 (gone) to 1, easing on `motion` as
// it comes and goes. A spring may carry it past either end on its way; what
// it is drawn with (`opacity`) stays within them, so nothing flashes brighter
// than full or blinks on below nothing.
//
//   OHandNote { visible: note.visible; opacity: note.opacity
//               MischiefPresence { id: note; shown: chapter.noteShown; motion: chapter.doseChange } }
QtObject {
    id: presence

    required property bool shown
    required property curve motion

    property real amount: shown ? 1 : 0
    Behavior on amount { OAnimation { motion: presence.motion } }

    readonly property real opacity: Math.min(1, Math.max(0, amount))
    readonly property bool visible: amount > 0
}
