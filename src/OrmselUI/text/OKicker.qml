import QtQuick
import OrmselUI

// The small red line over a title, in capitals.
OText {
    size: 13
    weight: Font.Bold
    tracking: 1.95
    upper: true
    color: O.magma
}
