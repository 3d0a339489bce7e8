#include "OrmselCore/spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ormsel {

double Spring::stiffness() const
{
    const double omega = 2 * std::numbers::pi / m_response;
    return omega * omega;
}

double Spring::friction() const
{
    return 4 * std::numbers::pi * m_damping / m_response;
}

Spring::State Spring::at(double t, State from, double target) const
{
    const double omega = 2 * std::numbers::pi / m_response;
    const double zeta = m_damping;
    const double y0 = from.position - target;
    const double v0 = from.velocity;
    if (t <= 0)
        return from;

    double y = 0;
    double v = 0;
    if (zeta < 1 - 1e-9) {
        const double wd = omega * std::sqrt(1 - zeta * zeta);
        const double decay = std::exp(-zeta * omega * t);
        const double a = y0;
        const double b = (v0 + zeta * omega * y0) / wd;
        const double c = std::cos(wd * t);
        const double s = std::sin(wd * t);
        y = decay * (a * c + b * s);
        v = decay * ((b * wd - zeta * omega * a) * c - (a * wd + zeta * omega * b) * s);
    } else if (zeta <= 1 + 1e-9) {
        const double decay = std::exp(-omega * t);
        const double b = v0 + omega * y0;
        y = decay * (y0 + b * t);
        v = decay * (b - omega * (y0 + b * t));
    } else {
        const double root = omega * std::sqrt(zeta * zeta - 1);
        const double r1 = -zeta * omega + root;
        const double r2 = -zeta * omega - root;
        const double b = (v0 - r1 * y0) / (r2 - r1);
        const double a = y0 - b;
        y = a * std::exp(r1 * t) + b * std::exp(r2 * t);
        v = a * r1 * std::exp(r1 * t) + b * r2 * std::exp(r2 * t);
    }
    return {target + y, v};
}

double Spring::settleTime(double tolerance) const
{
    // Walk far past any sensible settle and keep the last moment the motion
    // was still outside the tolerance; fine steps catch every bounce.
    const double horizon = 12 * m_response;
    const int steps = 4800;
    double last = 0;
    for (int i = 1; i <= steps; ++i) {
        const double t = horizon * i / steps;
        if (std::abs(at(t, {0, 0}, 1).position - 1) > tolerance)
            last = t;
    }
    return std::max(last + horizon / steps, m_response / 4);
}

QList<double> Spring::bezier(int segments) const
{
    segments = std::max(segments, 1);
    const double total = settleTime();
    QList<double> points;
    points.reserve(segments * 6);
    auto sample = [&](double u) {
        const State s = at(u * total, {0, 0}, 1);
        return std::pair{s.position, s.velocity * total};
    };
    auto [p0, m0] = sample(0);
    for (int i = 1; i <= segments; ++i) {
        const double u0 = double(i - 1) / segments;
        const double u1 = double(i) / segments;
        auto [p1, m1] = sample(u1);
        if (i == segments) {
            p1 = 1;
            m1 = 0;
        }
        const double h = u1 - u0;
        // A cubic Hermite piece through both samples with their slopes.
        points << u0 + h / 3 << p0 + m0 * h / 3 << u1 - h / 3 << p1 - m1 * h / 3 << u1 << p1;
        p0 = p1;
        m0 = m1;
    }
    return points;
}

} // namespace ormsel
