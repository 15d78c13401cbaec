/*
 * Sends user toggles and changes from code through SetValue, so both mark the form changed and run
 * the click handler in the same way.
 */
#include "toolkit/checkbox.h"

namespace tk {

CheckBox::CheckBox(Form& owner, std::string name, int index)
    : Control(owner, Kind::CheckBox, std::move(name), index) {}

void CheckBox::SetCaption(const Text& caption) {
    if (caption_ != caption) {
        caption_ = caption;
        Changed();
    }
}

void CheckBox::SetValue(std::int16_t value) {
    if (value_ == value) {
        return;
    }
    value_ = value;
    Changed();
    // The value is already stored, so the handler reads the new one.
    if (OnClick) {
        OnClick();
    }
}

void CheckBox::UserToggled() {
    if (Enabled()) {
        SetValue(value_ == 1 ? 0 : 1);
    }
}

void CheckBox::Reset() {
    Control::Reset();
    caption_.clear();
    value_ = 0;
}

}  // namespace tk
