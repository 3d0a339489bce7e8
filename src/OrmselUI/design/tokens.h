#pragma once

// The design tokens: the fourteen colours, the three radii, the two page
// measures, the house spring, the quick ease and the widths of the corner
// where the store speaks, and the few other motions of the kit. Defined here
// once; QML reads them as the singleton `O`, and the curves made of them as
// `OAnim.house`, `OAnim.quick`, `OAnim.pageScroll`, `OAnim.scrollBarFade` and
// the others named below.

#include <QColor>
#include <QObject>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace ormsel {

// A colour from 0xRRGGBB; the top byte is ignored.
constexpr QRgb rgbHex(quint32 hex) { return 0xFF000000u | (hex & 0x00FFFFFFu); }
inline QColor colorHex(quint32 hex) { return QColor::fromRgb(rgbHex(hex)); }

namespace tokens {
inline constexpr QRgb magma = rgbHex(0xE61924);
inline constexpr QRgb magmaDeep = rgbHex(0xC0121C);
inline constexpr QRgb ink = rgbHex(0x0B0B0D);
inline constexpr QRgb slate = rgbHex(0x6B7280);
inline constexpr QRgb mist = rgbHex(0xE5E7EB);
inline constexpr QRgb soft = rgbHex(0xF6F7F9);
inline constexpr QRgb rose = rgbHex(0xFFE5EA);
inline constexpr QRgb white = rgbHex(0xFFFFFF);
inline constexpr QRgb success = rgbHex(0x16A34A);
inline constexpr QRgb warning = rgbHex(0xF59E0B);
inline constexpr QRgb error = rgbHex(0xEF4444);
inline constexpr QRgb info = rgbHex(0x3B82F6);
inline constexpr QRgb inkSoft = rgbHex(0x44464E);
inline constexpr QRgb placeholder = rgbHex(0xA1A5AD);

inline constexpr double radiusS = 10;
inline constexpr double radiusM = 16;
inline constexpr double radiusL = 24;
inline constexpr double pageMax = 1280;
inline constexpr double pageGutter = 40;

// A spring as the book gives one: how long it takes and how much it bounces.
struct SpringTune {
    double response;
    double damping;
};
// The spring most changes in the book move on.
inline constexpr SpringTune houseSpring{0.5, 0.85};
// The ease-out of a control answering the pointer or the keyboard, in seconds.
inline constexpr double quickEase = 0.14;
// The ease-out of a page the keyboard scrolls: to the control Tab reached,
// a page down, its top or its end, in seconds.
inline constexpr double pageScroll = 0.25;
// A page's scroll bar shows while the page moves; once it stops, the bar
// lingers, then fades out, in seconds.
inline constexpr double scrollBarLinger = 0.45;
inline constexpr double scrollBarFade = 0.2;

// The other motions the kit makes, each once, with what it is for. An ease
// is its length in seconds; OAnim gives each as a curve of the same name.
// A row of the home index lighting, and its arrow sliding in, under the pointer.
inline constexpr double indexHoverEase = 0.15;
// A sidebar row's wash under the pointer.
inline constexpr double rowWashEase = 0.12;
// A struck word giving way to the word said instead.
inline constexpr double insteadEase = 0.18;
// A tag or a mock surface taking the colours and outline of its new state.
inline constexpr double restyleEase = 0.2;
// A pinned note straightening under the pointer, and tilting back.
inline constexpr double straightenEase = 0.3;
// One half of a live state's pulse, and of the incident dot's slower breath.
inline constexpr double pulseEase = 0.6;
inline constexpr double breathEase = 0.8;
// A radio's dot or a checkbox's fill and mark arriving: quick, with a bounce.
inline constexpr SpringTune markSpring{0.18, 0.5};
// A segment's label turning light or dark as the thumb reaches it.
inline constexpr SpringTune segmentSpring{0.25, 0.85};

// The corner: a bubble, the room its tail takes, the incident panel and its
// tab, and how far the bubbles step in from the trailing edge while the
// panel is out.
inline constexpr double bubbleWidth = 340;
inline constexpr double bubbleTail = 12;
inline constexpr double incidentPanelWidth = 340;
inline constexpr double incidentTabWidth = 36;
inline constexpr double besideIncident = 380;
} // namespace tokens

class Radius {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double s MEMBER s CONSTANT)
    Q_PROPERTY(double m MEMBER m CONSTANT)
    Q_PROPERTY(double l MEMBER l CONSTANT)
public:
    double s = tokens::radiusS;
    double m = tokens::radiusM;
    double l = tokens::radiusL;
};

class Page {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double max MEMBER max CONSTANT)
    Q_PROPERTY(double gutter MEMBER gutter CONSTANT)
public:
    double max = tokens::pageMax;
    double gutter = tokens::pageGutter;
};

class SpringShape {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double response MEMBER response CONSTANT)
    Q_PROPERTY(double damping MEMBER damping CONSTANT)
public:
    double response = tokens::houseSpring.response;
    double damping = tokens::houseSpring.damping;
};

class Corner {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double bubble MEMBER bubble CONSTANT)
    Q_PROPERTY(double column MEMBER column CONSTANT)
    Q_PROPERTY(double panel MEMBER panel CONSTANT)
    Q_PROPERTY(double tab MEMBER tab CONSTANT)
    Q_PROPERTY(double incident MEMBER incident CONSTANT)
    Q_PROPERTY(double besideIncident MEMBER besideIncident CONSTANT)
public:
    double bubble = tokens::bubbleWidth;
    // A bubble with its tail.
    double column = tokens::bubbleWidth + tokens::bubbleTail;
    double panel = tokens::incidentPanelWidth;
    double tab = tokens::incidentTabWidth;
    // The panel with its tab.
    double incident = tokens::incidentTabWidth + tokens::incidentPanelWidth;
    double besideIncident = tokens::besideIncident;
};

class Tokens : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(O)
    QML_SINGLETON
    Q_PROPERTY(QColor magma READ magma CONSTANT)
    Q_PROPERTY(QColor magmaDeep READ magmaDeep CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor slate READ slate CONSTANT)
    Q_PROPERTY(QColor mist READ mist CONSTANT)
    Q_PROPERTY(QColor soft READ soft CONSTANT)
    Q_PROPERTY(QColor rose READ rose CONSTANT)
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor info READ info CONSTANT)
    Q_PROPERTY(QColor inkSoft READ inkSoft CONSTANT)
    Q_PROPERTY(QColor placeholder READ placeholder CONSTANT)
    Q_PROPERTY(ormsel::Radius radius READ radius CONSTANT)
    Q_PROPERTY(ormsel::Page page READ page CONSTANT)
    Q_PROPERTY(ormsel::SpringShape houseSpring READ houseSpring CONSTANT)
    Q_PROPERTY(ormsel::Corner corner READ corner CONSTANT)

public:
    using QObject::QObject;

    static QColor magma() { return QColor::fromRgb(tokens::magma); }
    static QColor magmaDeep() { return QColor::fromRgb(tokens::magmaDeep); }
    static QColor ink() { return QColor::fromRgb(tokens::ink); }
    static QColor slate() { return QColor::fromRgb(tokens::slate); }
    static QColor mist() { return QColor::fromRgb(tokens::mist); }
    static QColor soft() { return QColor::fromRgb(tokens::soft); }
    static QColor rose() { return QColor::fromRgb(tokens::rose); }
    static QColor white() { return QColor::fromRgb(tokens::white); }
    static QColor success() { return QColor::fromRgb(tokens::success); }
    static QColor warning() { return QColor::fromRgb(tokens::warning); }
    static QColor error() { return QColor::fromRgb(tokens::error); }
    static QColor info() { return QColor::fromRgb(tokens::info); }
    static QColor inkSoft() { return QColor::fromRgb(tokens::inkSoft); }
    static QColor placeholder() { return QColor::fromRgb(tokens::placeholder); }
    static Radius radius() { return {}; }
    static Page page() { return {}; }
    static SpringShape houseSpring() { return {}; }
    static Corner corner() { return {}; }

    // A line's width as it is drawn: the nearest whole number of device
    // pixels, at least one, so a border of 1.5 points is as thick on every
    // side. The software renderer lays each side of a Rectangle's border on
    // whole pixels on its own, two pixels at the top and left and one at the
    // bottom and right; OpenGL rounds the width to whole points. Given this
    // width and `border.pixelAligned: false`, a border is drawn alike on both
    // at any pixel ratio:
    //
    //   border.width: O.lineWidth(1.5, Screen.devicePixelRatio)
    //   border.pixelAligned: false
    Q_INVOKABLE static double lineWidth(double points, double ratio)
    {
        if (!(points > 0))
            return 0;
        // An item not yet on a screen reports no ratio.
        const double r = ratio > 0 ? ratio : 1;
        return std::max(1.0, std::round(points * r)) / r;
    }

    // A token at an opacity, for the few places the book asks for one ("white at 55 %").
    Q_INVOKABLE static QColor alpha(const QColor& color, double opacity)
    {
        QColor c = color;
        c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
        return c;
    }
};

} // namespace ormsel
