import QtQuick
import OrmselUI

// A colour animation that follows one of the book's curves, as OAnim gives it.
ColorAnimation {
    property curve motion: OAnim.instant()

    duration: motion.duration
    easing: motion.easing
}
