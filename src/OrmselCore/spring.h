#pragma once

// The one spring every motion in the book follows, given as a designer gives
// it: how long it takes to settle (response, in seconds) and how much it is
// damped (1 settles without overshoot, less bounces). It is the damped
// oscillator of mass 1 with stiffness (2π / response)² and damping
// 4π · fraction / response.

#include <QList>

namespace ormsel {

class Spring {
public:
    struct State {
        double position = 0;
        double velocity = 0;
    };

    constexpr Spring(double response, double dampingFraction)
        : m_response(response > 0 ? response : 1e-3)
        , m_damping(dampingFraction > 0 ? dampingFraction : 0)
    {
    }

    double response() const { return m_response; }
    double dampingFraction() const { return m_damping; }
    double stiffness() const;
    double friction() const;

    // Where a spring released from `from` with `velocity`, pulled towards
    // `target`, is after `t` seconds (exact, not stepped frame by frame).
    State at(double t, State from, double target) const;

    // How long the motion from rest at 0 towards 1 takes until it stays
    // within `tolerance` of 1 for good.
    double settleTime(double tolerance = 1e-3) const;

    // The motion from rest at 0 to 1 over settleTime(), as the control points
    // of a cubic Bézier spline in unit time (x1 y1 x2 y2 x y, repeated), the
    // form Qt's easing curves take.
    QList<double> bezier(int segments = 24) const;

private:
    double m_response;
    double m_damping;
};

} // namespace ormsel
