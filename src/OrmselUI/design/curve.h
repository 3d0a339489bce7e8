#pragma once

// How a change animates, as one value QML can hand to any animation: a
// duration and the easing as a Bézier spline. Springs come from the one
// spring model; ease-out, ease-in-out and timing curves are their cubic
// Béziers; `instant` is a change that does not animate at all.

#include "OrmselCore/spring.h"
#include "OrmselUI/design/tokens.h"

#include <QEasingCurve>
#include <QList>
#include <QObject>
#include <QQmlEngine>

namespace ormsel {

class Curve {
    Q_GADGET
    QML_VALUE_TYPE(curve)
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(QList<qreal> points READ points CONSTANT)
    Q_PROPERTY(bool animated READ animated CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QEasingCurve easing READ easing CONSTANT)

public:
    Curve() = default;

    static Curve instant();
    static Curve spring(double response, double dampingFraction);
    static Curve easeOut(double seconds);
    static Curve easeInOut(double seconds);
    static Curve timing(double x1, double y1, double x2, double y2, double seconds);
    // The toolkit's default: a spring of response 0.55 s that does not bounce.
    static Curve standard();
    // The house spring and the quick ease of the tokens.
    static Curve house() { return spring(tokens::houseSpring.response, tokens::houseSpring.damping); }
    static Curve quick() { return easeOut(tokens::quickEase); }
    // How a page moves when the keyboard scrolls it.
    static Curve pageScroll() { return easeOut(tokens::pageScroll); }
    // A scroll bar's way out: still for its linger, then a straight fade.
    static Curve scrollBarFade();

    int duration() const { return m_duration; } // milliseconds
    QList<qreal> points() const { return m_points; }
    bool animated() const { return m_duration > 0; }
    QString kind() const { return m_kind; }
    // The same curve as an easing for any Qt animation.
    QEasingCurve easing() const;

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    // A straight line from 0 to 1, the shape of a change that does not animate.
    static QList<qreal> linear();

    Curve(QString kind, int duration, QList<qreal> points)
        : m_kind(std::move(kind)), m_duration(duration), m_points(std::move(points)) {}

    QString m_kind = QStringLiteral("instant");
    int m_duration = 0;
    QList<qreal> m_points = linear();
};

// The curves for QML: OAnim.house, OAnim.mark, OAnim.spring(0.4, 0.65) and friends.
class CurveFactory : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OAnim)
    QML_SINGLETON
    Q_PROPERTY(ormsel::Curve house READ house CONSTANT)
    Q_PROPERTY(ormsel::Curve quick READ quick CONSTANT)
    Q_PROPERTY(ormsel::Curve pageScroll READ pageScroll CONSTANT)
    Q_PROPERTY(ormsel::Curve scrollBarFade READ scrollBarFade CONSTANT)
    // The kit's other motions, each named for what it is for (tokens.h).
    Q_PROPERTY(ormsel::Curve indexHover READ indexHover CONSTANT)
    Q_PROPERTY(ormsel::Curve rowWash READ rowWash CONSTANT)
    Q_PROPERTY(ormsel::Curve instead READ instead CONSTANT)
    Q_PROPERTY(ormsel::Curve restyle READ restyle CONSTANT)
    Q_PROPERTY(ormsel::Curve straighten READ straighten CONSTANT)
    Q_PROPERTY(ormsel::Curve pulse READ pulse CONSTANT)
    Q_PROPERTY(ormsel::Curve breath READ breath CONSTANT)
    Q_PROPERTY(ormsel::Curve mark READ mark CONSTANT)
    Q_PROPERTY(ormsel::Curve segment READ segment CONSTANT)
public:
    static Curve house() { return Curve::house(); }
    static Curve quick() { return Curve::quick(); }
    static Curve pageScroll() { return Curve::pageScroll(); }
    static Curve scrollBarFade() { return Curve::scrollBarFade(); }
    static Curve indexHover() { return Curve::easeOut(tokens::indexHoverEase); }
    static Curve rowWash() { return Curve::easeOut(tokens::rowWashEase); }
    static Curve instead() { return Curve::easeOut(tokens::insteadEase); }
    static Curve restyle() { return Curve::easeOut(tokens::restyleEase); }
    static Curve straighten() { return Curve::easeOut(tokens::straightenEase); }
    static Curve pulse() { return Curve::easeInOut(tokens::pulseEase); }
    static Curve breath() { return Curve::easeInOut(tokens::breathEase); }
    static Curve mark() { return Curve::spring(tokens::markSpring.response, tokens::markSpring.damping); }
    static Curve segment() { return Curve::spring(tokens::segmentSpring.response, tokens::segmentSpring.damping); }
    using QObject::QObject;
    Q_INVOKABLE ormsel::Curve instant() const { return Curve::instant(); }
    Q_INVOKABLE ormsel::Curve spring(double response, double damping) const { return Curve::spring(response, damping); }
    Q_INVOKABLE ormsel::Curve easeOut(double seconds) const { return Curve::easeOut(seconds); }
    Q_INVOKABLE ormsel::Curve easeInOut(double seconds) const { return Curve::easeInOut(seconds); }
    Q_INVOKABLE ormsel::Curve timing(double x1, double y1, double x2, double y2, double seconds) const
    {
        return Curve::timing(x1, y1, x2, y2, seconds);
    }
    Q_INVOKABLE ormsel::Curve standard() const { return Curve::standard(); }
};

} // namespace ormsel
