#include "OrmselUI/design/curve.h"

#include <QHash>
#include <QPointF>

#include <cmath>

namespace ormsel {

namespace {

int milliseconds(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? int(std::lround(seconds * 1000)) : 0;
}

// Qt 6.4's QEasingCurve keeps room for ten Bézier segments only and writes
// past its buffers for more, so a spring is traced in ten.
constexpr int kEasingSegments = 10;

} // namespace

QEasingCurve Curve::easing() const
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    for (qsizetype i = 0; i + 5 < m_points.size(); i += 6)
        curve.addCubicBezierSegment(QPointF(m_points[i], m_points[i + 1]), QPointF(m_points[i + 2], m_points[i + 3]),
                                    QPointF(m_points[i + 4], m_points[i + 5]));
    return curve;
}

QList<qreal> Curve::linear()
{
    return {1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3, 1, 1};
}

Curve Curve::instant()
{
    return {};
}

Curve Curve::spring(double response, double dampingFraction)
{
    // Sampling the spring is not free and the book asks for a handful of
    // springs over and over, so each shape is worked out once.
    static QHash<QPair<double, double>, Curve> made;
    const auto key = qMakePair(response, dampingFraction);
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;
    const Spring model(response, dampingFraction);
    const QList<double> points = model.bezier(kEasingSegments);
    const Curve curve(QStringLiteral("spring"), milliseconds(model.settleTime()), QList<qreal>(points.begin(), points.end()));
    made.insert(key, curve);
    return curve;
}

Curve Curve::easeOut(double seconds)
{
    return {QStringLiteral("easeOut"), milliseconds(seconds), {0, 0, 0.58, 1, 1, 1}};
}

Curve Curve::easeInOut(double seconds)
{
    return {QStringLiteral("easeInOut"), milliseconds(seconds), {0.42, 0, 0.58, 1, 1, 1}};
}

Curve Curve::timing(double x1, double y1, double x2, double y2, double seconds)
{
    return {QStringLiteral("timing"), milliseconds(seconds), {x1, y1, x2, y2, 1, 1}};
}

Curve Curve::scrollBarFade()
{
    const double whole = tokens::scrollBarLinger + tokens::scrollBarFade;
    const double still = tokens::scrollBarLinger / whole;
    return {QStringLiteral("linger"), milliseconds(whole),
            {still / 3, 0, 2 * still / 3, 0, still, 0, still + (1 - still) / 3, 1.0 / 3, still + 2 * (1 - still) / 3,
             2.0 / 3, 1, 1}};
}

Curve Curve::standard()
{
    return spring(0.55, 1.0);
}

} // namespace ormsel
