// SPDX-License-Identifier: MIT
// A timer whose ticks come through the program's one event loop.
#pragma once

#include <QObject>

#include <functional>
#include <stdexcept>

namespace platform {

// Raised when the system has no timer left to give.
class OutOfResources : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Timer : public QObject
{
public:
    // Ticks come no more often than this, whatever the interval: about 62 a second,
    // close to the rate desktop timers deliver on the systems this program grew up on.
    // Shorter periods only burn processor time without looking any smoother.
    static constexpr int ShortestPeriodMs = 16;

    explicit Timer(QObject *parent = nullptr);

    // Each setter below that changes something starts the timer afresh when it is then
    // enabled, with an interval above 0 and a handler. When the system cannot start one,
    // the setter throws OutOfResources with its change made: an enabled timer then still
    // counts as enabled, though it does not tick.

    bool Enabled() const { return enabled_; }
    // Setting the current value changes nothing and does not restart the period.
    void SetEnabled(bool enabled);

    // In milliseconds; 0 stops the ticks. The period is max(interval, ShortestPeriodMs).
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    // Called once a period while enabled, through RunHandler.
    void SetOnTimer(std::function<void()> handler);

    // Lets tests make every following start fail as if the system had no timers left.
    static void FailStartsForTesting(bool fail);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void Update();

    bool enabled_ = false;
    int interval_ = 1000;
    int timerId_ = 0;
    std::function<void()> onTimer_;
};

} // namespace platform
