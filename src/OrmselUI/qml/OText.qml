import QtQuick
import OrmselUI

// Text in one of the book's faces, with the type scale's tracking and line
// spacing (points between lines; negative tightens). Plain text always:
// what a user typed is never read as markup.
Text {
    id: label

    property string face: "sans"        // sans, mono, hand or wordmark
    property real size: 17
    property int weight: Font.Normal
    property real tracking: 0
    property real lineSpacing: 0
    property bool upper: false

    textFormat: Text.PlainText
    color: O.ink
    font.family: face === "mono" ? OFonts.mono
               : face === "hand" ? OFonts.hand
               : face === "wordmark" ? OFonts.wordmark
               : OFonts.sansFamily
    font.pixelSize: size
    font.weight: face === "hand" ? Font.Normal : weight
    font.letterSpacing: tracking
    font.capitalization: upper ? Font.AllUppercase : Font.MixedCase
    lineHeightMode: Text.FixedHeight
    lineHeight: metrics.height + lineSpacing

    FontMetrics { id: metrics; font: label.font }
}
