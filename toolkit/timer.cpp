/*
 * Start fixes an origin, and TakeTick compares the caller's time with the due time and moves it
 * along the grid from that origin. Until the first Start, setters only store their values;
 * afterwards, a new interval or re-enabling restarts the grid.
 */
#include "toolkit/timer.h"

#include "toolkit/platform.h"

namespace tk {

Timer::Timer(Form& owner, std::string name, int index)
    : Control(owner, Kind::Timer, std::move(name), index) {}

void Timer::SetInterval(int milliseconds) {
    if (interval_ms_ == milliseconds) {
        return;
    }
    interval_ms_ = milliseconds;
    if (started_) {
        Start(Platform().NowUs());
    }
}

void Timer::SetEnabled(bool value) {
    if (Enabled() == value) {
        return;
    }
    Control::SetEnabled(value);
    if (value && started_) {
        Start(Platform().NowUs());
    }
}

void Timer::Start(std::int64_t now_us) {
    started_ = true;
    origin_us_ = now_us;
    due_us_ = now_us + std::int64_t{interval_ms_} * 1000;
}

bool Timer::TakeTick(std::int64_t now_us) {
    if (!Running() || now_us < due_us_) {
        return false;
    }
    // Running() has ruled out a zero interval, so the division holds. With origin 0, a 100 ms
    // interval and now at 250000 us, slots is 3 and the next tick falls at 300000.
    const std::int64_t interval_us = std::int64_t{interval_ms_} * 1000;
    // Next slot strictly after now, on the grid counted from the start.
    const std::int64_t slots = (now_us - origin_us_) / interval_us + 1;
    due_us_ = origin_us_ + slots * interval_us;
    return true;
}

std::int64_t Timer::DueUs() const {
    return Running() ? due_us_ : -1;
}

void Timer::Reset() {
    Control::Reset();
    interval_ms_ = 0;
    started_ = false;
    origin_us_ = due_us_ = 0;
}

}  // namespace tk
