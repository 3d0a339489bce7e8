#pragma once

// Qt Quick's animation clock, held still for a test: animations move only
// when the test steps it, frame by frame, as a display would tick. Qt Quick
// has one clock per thread, so every holder alive at once shares it: the
// first installs it, the last puts Qt's own back.
//
//   AnimationClock clock;
//   clock.step(0.3);   // every running animation sees 0.3 s pass in 16 ms frames

#include <QAnimationDriver>

#include <algorithm>
#include <functional>
#include <memory>

namespace ormsel::testing {

class ManualAnimationDriver final : public QAnimationDriver {
public:
    // Each frame of `seconds`, with `each` called before the frame's tick
    // (to move another clock in step), then the animations advanced.
    void step(double seconds, const std::function<void(double)>& each = {})
    {
        // Counted as time left, not as a moment to reach: an animation that
        // starts within a frame restarts the clock from zero, and must not
        // make the step run longer than it was asked to.
        for (qint64 left = qRound64(seconds * 1000.0); left > 0;) {
            const qint64 frame = std::min<qint64>(left, 16);
            if (each)
                each(double(frame) / 1000.0);
            m_elapsed += frame;
            left -= frame;
            if (isRunning())
                advance();
        }
    }
    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        // The timer adds this to the time at which it started us: count from zero each run.
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

class AnimationClock {
public:
    AnimationClock()
    {
        Shared& shared = instance();
        if (shared.holders++ == 0) {
            shared.driver = std::make_unique<ManualAnimationDriver>();
            shared.driver->install();
        }
    }
    ~AnimationClock()
    {
        Shared& shared = instance();
        if (--shared.holders == 0) {
            shared.driver->uninstall();
            shared.driver.reset();
        }
    }
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    void step(double seconds, const std::function<void(double)>& each = {}) { instance().driver->step(seconds, each); }
    // Whether any animation is running.
    bool running() const { return instance().driver->isRunning(); }

private:
    struct Shared {
        std::unique_ptr<ManualAnimationDriver> driver;
        int holders = 0;
    };
    static Shared& instance()
    {
        static Shared shared;
        return shared;
    }
};

} // namespace ormsel::testing
