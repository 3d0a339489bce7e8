#include "OrmselUI/design/springvalue.h"

#include <cmath>

namespace ormsel {

class SpringValue::Driver : public QAbstractAnimation {
public:
    explicit Driver(SpringValue* owner) : QAbstractAnimation(owner), m_owner(owner) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int ms) override { m_owner->advance(ms / 1000.0); }

private:
    SpringValue* m_owner;
};

SpringValue::SpringValue(QObject* parent)
    : QObject(parent), m_driver(new Driver(this))
{
    connect(m_driver, &QAbstractAnimation::stateChanged, this, &SpringValue::runningChanged);
}

SpringValue::~SpringValue() = default;

bool SpringValue::running() const
{
    return m_driver->state() == QAbstractAnimation::Running;
}

void SpringValue::setTarget(double target)
{
    if (target == m_target && m_started)
        return;
    m_target = target;
    emit targetChanged();
    // The first target is where the value starts: nothing moves into place.
    if (!m_started || !m_enabled) {
        m_started = true;
        jump(target);
        return;
    }
    restart();
}

void SpringValue::setResponse(double response)
{
    if (response == m_response)
        return;
    m_response = response;
    emit springChanged();
}

void SpringValue::setDamping(double damping)
{
    if (damping == m_damping)
        return;
    m_damping = damping;
    emit springChanged();
}

void SpringValue::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    if (!enabled)
        jump(m_target);
}

void SpringValue::jump(double value)
{
    m_driver->stop();
    m_started = true;
    m_target = value;
    m_state = {value, 0};
    emit targetChanged();
    emit valueChanged();
}

void SpringValue::restart()
{
    // Retargeting keeps the current position and velocity.
    m_from = m_state;
    m_elapsed = 0;
    m_driver->stop();
    m_driver->start();
}

void SpringValue::advance(double seconds)
{
    m_elapsed = seconds;
    const Spring spring(m_response, m_damping);
    m_state = spring.at(m_elapsed, m_from, m_target);
    const double scale = std::max(1.0, std::abs(m_from.position - m_target));
    if (std::abs(m_state.position - m_target) < 1e-3 * scale && std::abs(m_state.velocity) < 1e-2 * scale
        && m_elapsed > 0) {
        m_state = {m_target, 0};
        m_driver->stop();
    }
    emit valueChanged();
}

} // namespace ormsel
