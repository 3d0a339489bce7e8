#include "OrmselCore/services.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ormsel {

int Random::index(int count)
{
    if (count <= 0)
        return 0;
    return std::min(count - 1, int(unit() * count));
}

namespace {

class SteadyClock final : public Clock {
public:
    SteadyClock() { m_timer.start(); }
    double monotonic() const override { return double(m_timer.nsecsElapsed()) / 1e9; }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer m_timer;
};

class TimerScheduler final : public Scheduler {
public:
    void after(double seconds, const QObject* context, std::function<void()> task) override
    {
        // Order matters for staged demonstrations, so no coarse timers. A
        // delay of zero or less, minus infinity included, or a NaN means now;
        // a huge one is capped.
        const double clamped = seconds > 0 ? std::min(seconds, kLongestDelaySeconds) : 0.0;
        const int ms = int(std::llround(clamped * 1000.0));
        if (context)
            QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(task));
        else
            QTimer::singleShot(ms, Qt::PreciseTimer, std::move(task));
    }
};

class SystemRandom final : public Random {
public:
    double unit() override { return QRandomGenerator::system()->generateDouble(); }
    double unitClosed() override
    {
        return double(QRandomGenerator::system()->generate()) / double(std::numeric_limits<quint32>::max());
    }
};

class RandomIdentifiers final : public Identifiers {
public:
    QUuid next() override { return QUuid::createUuid(); }
};

} // namespace

Clock& systemClock()
{
    static SteadyClock clock;
    return clock;
}

Scheduler& systemScheduler()
{
    static TimerScheduler scheduler;
    return scheduler;
}

Random& systemRandom()
{
    static SystemRandom random;
    return random;
}

Identifiers& systemIdentifiers()
{
    static RandomIdentifiers ids;
    return ids;
}

} // namespace ormsel
