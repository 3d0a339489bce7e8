import QtQuick
import QtQuick.Shapes
import OrmselUI

// An on/off switch row: a magma or grey track with a white knob that glides
// on a spring, then a title and an optional detail. The caller owns `on`: a
// click reports `flipped(!on)` and the caller writes it back.
//
//   OToggle { title: "Make them an admin"; on: form.admin; onFlipped: value => form.admin = value }
OButtonBase {
    id: toggle

    property string title
    // Empty for none.
    property string detail
    property bool on: false
    property bool disabled: false
    signal flipped(bool on)

    text: title
    enabled: !disabled
    focusPolicy: Qt.TabFocus
    // The text's own width, so it wraps only when the caller makes the row narrower.
    implicitWidth: 56 + Math.max(OFonts.naturalWidth(titleText.font, titleText.text),
                                 toggle.detail !== "" ? OFonts.naturalWidth(detailText.font, detailText.text) : 0)
    implicitHeight: implicitContentHeight

    onClicked: flipped(!on)

    // Where the knob is, from 0 at the leading end to 1 at the trailing end;
    // the track's colour goes with it.
    OSpringValue {
        id: travel
        response: 0.2
        damping: 0.85
        target: toggle.on ? 1 : 0
    }

    OFocusRing { shown: toggle.visualFocus }

    contentItem: content
    Row {
        id: content
        spacing: 12
        opacity: toggle.disabled ? 0.5 : 1

        Item {
            objectName: "switch"
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 26

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: O.mist
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: O.magma
                opacity: travel.value
            }

            Item {
                objectName: "knob"
                x: 3 + 18 * travel.value
                y: 3
                width: 20
                height: 20

                // A soft shadow, black at 25 %, 1.5 points of blur, one point down.
                Shape {
                    x: -1.5
                    y: -0.5
                    width: 23
                    height: 23
                    ShapePath {
                        strokeColor: "transparent"
                        fillGradient: RadialGradient {
                            centerX: 11.5
                            centerY: 11.5
                            centerRadius: 11.5
                            focalX: 11.5
                            focalY: 11.5
                            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.25) }
                            GradientStop { position: 0.74; color: Qt.rgba(0, 0, 0, 0.25) }
                            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0) }
                        }
                        PathSvg { path: OPaths.roundedRect(0, 0, 23, 23, 11.5) }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: O.white
                }
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            OText {
                id: titleText
                width: Math.min(OFonts.naturalWidth(font, text), toggle.width - 56)
                text: toggle.title
                size: 15
                wrapMode: Text.Wrap
            }
            OText {
                id: detailText
                visible: toggle.detail !== ""
                width: Math.min(OFonts.naturalWidth(font, text), toggle.width - 56)
                text: toggle.detail
                size: 13
                color: O.slate
                wrapMode: Text.Wrap
            }
        }
    }
}
