#pragma once
// A check box: `Value` 0 (cleared) or 1 (ticked). Its Click event follows every change of the
// value, by the user or by code, also on a disabled box; the user can change it only while it is
// enabled.

#include <cstdint>
#include <functional>

#include "toolkit/control.h"
#include "toolkit/text.h"

namespace tk {

class CheckBox : public Control {
  public:
    CheckBox(Form& owner, std::string name, int index = 0);

    const Text& Caption() const { return caption_; }
    std::int16_t Value() const { return value_; }
    void SetCaption(const Text& caption);
    // Setting the value it already holds is no change and runs no handler.
    void SetValue(std::int16_t value);

    std::function<void()> OnClick;

    // For the pump: a click or the space key. Does nothing while the box is disabled.
    void UserToggled();

    void Reset() override;

  private:
    Text caption_;
    std::int16_t value_ = 0;
};

}  // namespace tk
