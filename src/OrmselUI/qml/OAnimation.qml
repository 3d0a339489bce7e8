import QtQuick
import OrmselUI

// A number animation that follows one of the book's curves (a spring, an
// ease-out, a timing curve) as OAnim gives it.
NumberAnimation {
    property curve motion: OAnim.instant()

    duration: motion.duration
    // The linter of Qt 6.4 does not know the easing curve type; the compiler does.
    // qmllint disable
    easing: motion.easing
    // qmllint enable
}
