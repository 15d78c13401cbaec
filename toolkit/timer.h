#pragma once
// The toolkit's own timer. Its ticks fall on whole intervals counted from its start (the load of
// its form, or the moment it was last enabled or given a new interval). At most one tick waits at
// a time: a pump that comes late delivers one tick, not a burst, as a window system's queue does.

#include <cstdint>
#include <functional>

#include "toolkit/control.h"

namespace tk {

class Timer : public Control {
  public:
    Timer(Form& owner, std::string name, int index = 0);

    int Interval() const { return interval_ms_; }
    bool Enabled() const { return Control::Enabled(); }
    void SetInterval(int milliseconds);
    void SetEnabled(bool value) override;

    std::function<void()> OnTimer;

    void Reset() override;

    // For the pump: starts counting at `now_us` (the form's load).
    void Start(std::int64_t now_us);
    // Whether a tick is due at `now_us`; if so, consumes it and moves to the next slot after now.
    bool TakeTick(std::int64_t now_us);
    // The time of the next tick, or -1 while the timer is stopped.
    std::int64_t DueUs() const;

  private:
    bool Running() const { return Enabled() && interval_ms_ > 0 && started_; }

    int interval_ms_ = 0;
    bool started_ = false;
    std::int64_t origin_us_ = 0;
    std::int64_t due_us_ = 0;
};

}  // namespace tk
