#pragma once

// The few services of the platform that decide when and how things happen:
// clocks, a scheduler for delayed steps on the main thread, a random source
// and fresh identifiers. Everything that uses them takes them from outside, so tests can hand
// in a manual clock and never sleep.

#include <QDateTime>
#include <QObject>
#include <QUuid>

#include <functional>

namespace ormsel {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock; only differences mean anything.
    virtual double monotonic() const = 0;
    // The wall-clock time, for what a reader is shown.
    virtual QDateTime now() const = 0;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Runs `task` on the main thread `seconds` from now. Nothing cancels a
    // step once scheduled, but it is dropped when `context` has been destroyed
    // by then; a null context means the step always runs.
    virtual void after(double seconds, const QObject* context, std::function<void()> task) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double unit() = 0;
    // Uniform in [0, 1], both ends included.
    virtual double unitClosed() = 0;

    // Uniform in [low, high], both ends included.
    double closed(double low, double high) { return low + (high - low) * unitClosed(); }
    // Uniform over 0 .. count - 1; 0 when count is not positive.
    int index(int count);
};

class Identifiers {
public:
    virtual ~Identifiers() = default;
    // A universally unique identifier, never handed out before.
    virtual QUuid next() = 0;
};

// The platform's own: the steady clock, precise Qt timers, the system
// generator, random (version 4) identifiers.
Clock& systemClock();
Scheduler& systemScheduler();
Random& systemRandom();
Identifiers& systemIdentifiers();

// What a store or a page is given to tell time, wait, draw by chance and
// name what it makes.
struct Services {
    Clock* clock = &systemClock();
    Scheduler* scheduler = &systemScheduler();
    Random* random = &systemRandom();
    Identifiers* ids = &systemIdentifiers();
};

// The longest delay a timer can hold; longer waits are capped to it.
inline constexpr double kLongestDelaySeconds = 2147483.0;

} // namespace ormsel
