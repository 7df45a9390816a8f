// SPDX-License-Identifier: MIT
#include "Timer.h"

#include "Handlers.h"

#include <QTimerEvent>

#include <algorithm>
#include <utility>

namespace platform {

namespace {
bool startsFail = false;
}

Timer::Timer(QObject *parent) : QObject(parent) {}

void Timer::FailStartsForTesting(bool fail)
{
    startsFail = fail;
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Update();
}

void Timer::SetInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Update();
}

void Timer::SetOnTimer(std::function<void()> handler)
{
    onTimer_ = std::move(handler);
    Update();
}

void Timer::Update()
{
    if (timerId_ != 0) {
        killTimer(timerId_);
        timerId_ = 0;
    }
    if (!enabled_ || interval_ <= 0 || !onTimer_)
        return;
    if (!startsFail)
        timerId_ = startTimer(std::max(interval_, ShortestPeriodMs), Qt::PreciseTimer);
    if (timerId_ == 0)
        throw OutOfResources("Not enough timers available");
}

void Timer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId_) {
        QObject::timerEvent(event);
        return;
    }
    RunHandler(onTimer_);
}

} // namespace platform
