import QtQuick
import OrmselUI

// The book's text: a face, the type scale, tracking, line spacing, capitals
// and a strikethrough of its own colour.
//
//   OText { style: OType.Body; text: … }     one step of the type scale:
//       Display  sans 96 bold, tracking -5.28, line spacing -4
//       Title    sans 48 bold, tracking -1.68
//       Heading  sans 28 bold, tracking -0.84
//       Lead     sans 22 medium, tracking -0.22, line spacing 4
//       Body     sans 17 regular, line spacing 5
//       Small    sans 14 regular, line spacing 3
//       Label    sans 11 bold, tracking 1.65, capitals    (give it a color)
//       Mono     mono 12 regular in O.slate               (give it a size)
//   OText { size: 13; weight: Font.Bold }    any face at any size: without a
//       style (OType.None) it is sans 17 regular in O.ink, and every property
//       below overrides what the style set.
//
// The sans falls back to the system face while the brand sans is missing.
// `lineSpacing` is the room between lines (negative tightens); none is added
// above the first line or below the last. `upper` changes only what is
// shown, never `text`. Plain text always: what a user typed is never markup.
Text {
    id: label

    property int style: OType.None
    readonly property typeStep step: OFonts.step(style)

    property string face: step.face     // sans, mono, hand, wordmark or emoji
    property real size: step.size
    property int weight: step.weight
    property real tracking: step.tracking
    property real lineSpacing: step.lineSpacing
    property bool upper: step.upper
    property bool strikethrough: false
    property color strikeColor: color

    textFormat: Text.PlainText
    color: step.color
    font.family: face === "mono" ? OFonts.mono
               : face === "hand" ? OFonts.hand
               : face === "wordmark" ? OFonts.wordmark
               : face === "emoji" ? OFonts.emoji
               : OFonts.sansFamily
    font.pixelSize: size
    font.weight: face === "hand" ? Font.Normal : weight
    font.letterSpacing: tracking
    font.capitalization: upper ? Font.AllUppercase : Font.MixedCase
    // A fixed line height sets each line at the top of its pitch, so a wider
    // spacing leaves its extra room below every line, the last one too, and a
    // tighter one keeps the last line whole; the padding takes back the room
    // under the last line, so the spacing sits between lines only.
    lineHeightMode: lineSpacing === 0 ? Text.ProportionalHeight : Text.FixedHeight
    lineHeight: lineSpacing === 0 ? 1 : OFonts.lineSpacing(label.font) + lineSpacing
    bottomPadding: -Math.max(0, lineSpacing)

    OStrike.on: label.strikethrough
    OStrike.color: label.strikeColor
}
