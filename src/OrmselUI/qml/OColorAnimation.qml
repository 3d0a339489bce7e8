import QtQuick
import OrmselUI

// A colour animation that follows one of the book's curves, as OAnim gives it.
ColorAnimation {
    property curve motion: OAnim.instant()

    duration: motion.duration
    // The linter of Qt 6.4 does not know the easing curve type; the compiler does.
    // qmllint disable
    easing: motion.easing
    // qmllint enable
}
