import QtQuick
import OrmselUI

// The maker's name, typed. No wordmark face ships with the book, so the
// platform stands in for it; the tracking holds either way.
OText {
    face: "wordmark"
    size: 20
    tracking: size * -0.01
    text: "Ormsel"
}
