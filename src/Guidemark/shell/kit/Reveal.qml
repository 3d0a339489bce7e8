import QtQuick
import Guidemark
import OrmselUI

// The entrance of a header, a section or the home hero: it fades in while it
// rises 20 points, once, when it first appears, timed by the book's motion
// (at once when static). Bind the item that enters to it:
//
//   Column {
//       Reveal { id: reveal }
//       opacity: reveal.fade
//       transform: Translate { y: reveal.rise }
//   }
//
// Changing the motion later never hides what is already on screen.
QtObject {
    id: reveal

    property real progress: 0
    // The software renderer takes an opacity within a hundred-thousandth of
    // the one it last drew for the same, so a frame that lands a millisecond
    // before the end would leave the entrance a shade light for good: its
    // last step, to 1, never reaches the screen. Under way, the fade stops a
    // ten-thousandth short of whole, which no eye tells from it, so the last
    // step is always one the renderer draws.
    readonly property real fade: !Book.entrance.animated || progress >= 1 ? 1 : Math.min(progress, 0.9999)
    readonly property real rise: (1 - fade) * 20

    property OAnimation entrance: OAnimation {
        target: reveal
        property: "progress"
        from: 0
        to: 1
        motion: Book.entrance
    }

    property OAppear appear: OAppear {
        onAppeared: if (reveal.progress === 0) reveal.entrance.start()
    }
}
