import QtQuick
import OrmselUI

// A number animation that follows one of the book's curves (a spring, an
// ease-out, a timing curve) as OAnim gives it.
NumberAnimation {
    property curve motion: OAnim.instant()

    duration: motion.duration
    easing: motion.easing
}
