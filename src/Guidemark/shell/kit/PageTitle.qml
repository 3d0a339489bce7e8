import QtQuick
import OrmselUI

// The big title of the home page and of every chapter: two lines, the first
// in the inherited ink and the second in magma, each wrapping and never cut:
// a word wider than the column breaks within itself rather than run past it.
// The line spacing is negative, so the lines stand closer than the face's own.
//
//   PageTitle { first: "It knows what"; second: "it’s talking about."; size: 80; tracking: -4.4; lineSpacing: -10 }
Column {
    id: title

    required property string first
    required property string second
    required property real size
    required property real tracking
    required property real lineSpacing

    spacing: lineSpacing

    OText {
        width: Math.min(OFonts.naturalWidth(font, text), title.width)
        wrapMode: Text.Wrap
        text: title.first
        size: title.size
        weight: Font.Bold
        tracking: title.tracking
        lineSpacing: title.lineSpacing
    }
    OText {
        width: Math.min(OFonts.naturalWidth(font, text), title.width)
        wrapMode: Text.Wrap
        text: title.second
        size: title.size
        weight: Font.Bold
        tracking: title.tracking
        lineSpacing: title.lineSpacing
        color: O.magma
    }
}
