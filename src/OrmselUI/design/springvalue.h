#pragma once

// A number that follows its target on the one spring model, for motion that
// may be retargeted mid-flight (a pill gliding to the next cell while it is
// still moving): the spring keeps its velocity instead of starting over.
//
//   OSpringValue { id: glide; response: 0.25; damping: 0.85; target: cell.x }
//   Rectangle { x: glide.value }
//
// It is driven by Qt's animation timer, like every other QML animation.

#include "OrmselCore/spring.h"

#include <QAbstractAnimation>
#include <QObject>
#include <QQmlEngine>

namespace ormsel {

class SpringValue : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OSpringValue)
    Q_PROPERTY(double target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(double velocity READ velocity NOTIFY valueChanged)
    Q_PROPERTY(double response READ response WRITE setResponse NOTIFY springChanged)
    Q_PROPERTY(double damping READ damping WRITE setDamping NOTIFY springChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit SpringValue(QObject* parent = nullptr);
    ~SpringValue() override;

    double target() const { return m_target; }
    void setTarget(double target);
    double value() const { return m_state.position; }
    double velocity() const { return m_state.velocity; }
    double response() const { return m_response; }
    void setResponse(double response);
    double damping() const { return m_damping; }
    void setDamping(double damping);
    // While disabled, the value follows its target at once.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool running() const;

    // Moves to `value` at once and stays there: a change that must not animate.
    Q_INVOKABLE void jump(double value);

signals:
    void targetChanged();
    void valueChanged();
    void springChanged();
    void enabledChanged();
    void runningChanged();

private:
    class Driver;
    void advance(double seconds);
    void restart();

    double m_target = 0;
    double m_response = 0.55;
    double m_damping = 1.0;
    bool m_enabled = true;
    bool m_started = false;
    Spring::State m_state;
    Spring::State m_from;
    double m_elapsed = 0;
    Driver* m_driver = nullptr;
};

} // namespace ormsel
