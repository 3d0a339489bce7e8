#pragma once

// A clock and a scheduler that only move when a test says so: advance(3.4)
// runs every step that falls due, in order, with the clock at each step's time.

#include "OrmselCore/services.h"

#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

namespace ormsel::testing {

class ManualTime final : public Clock, public Scheduler {
public:
    explicit ManualTime(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(9, 41, 0)))
        : m_start(std::move(start)) {}

    double monotonic() const override { return m_now; }
    QDateTime now() const override { return m_start.addMSecs(qint64(m_now * 1000.0 + 0.5)); }

    void after(double seconds, const QObject* context, std::function<void()> task) override
    {
        m_steps.push_back({m_now + std::max(0.0, seconds), m_order++, context != nullptr,
                           QPointer<QObject>(const_cast<QObject*>(context)), std::move(task)});
    }

    void advance(double seconds)
    {
        const double until = m_now + seconds;
        for (;;) {
            auto due = std::min_element(m_steps.begin(), m_steps.end(), [](const Step& a, const Step& b) {
                return a.at != b.at ? a.at < b.at : a.order < b.order;
            });
            if (due == m_steps.end() || due->at > until + 1e-9)
                break;
            Step step = std::move(*due);
            m_steps.erase(due);
            m_now = std::max(m_now, step.at);
            if (!step.bound || step.context)
                step.task();
        }
        m_now = until;
    }

    std::size_t pending() const { return m_steps.size(); }

    Services services(Random* random = &systemRandom(), Identifiers* ids = &systemIdentifiers())
    {
        return {this, this, random, ids};
    }

private:
    struct Step {
        double at;
        quint64 order;
        bool bound;
        QPointer<QObject> context;
        std::function<void()> task;
    };

    QDateTime m_start;
    double m_now = 0;
    quint64 m_order = 0;
    std::vector<Step> m_steps;
};

// Plays back the given numbers in turn (then repeats the last), so a test can
// say exactly which aside, tilt or line a draw picks.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.0}) : m_values(std::move(values)) {}
    double unit() override { return take(); }
    double unitClosed() override { return take(); }
    void script(std::vector<double> values) { m_values = std::move(values); m_next = 0; }

private:
    double take()
    {
        if (m_values.empty())
            return 0;
        const double v = m_values[std::min(m_next, m_values.size() - 1)];
        ++m_next;
        return v;
    }
    std::vector<double> m_values;
    std::size_t m_next = 0;
};

// Identifiers a test can name: the n-th one handed out is counted(n), from 1.
class CountedIds final : public Identifiers {
public:
    QUuid next() override { return counted(++m_count); }
    static QUuid counted(quint32 n) { return QUuid(n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

private:
    quint32 m_count = 0;
};

} // namespace ormsel::testing
