/*
 * Keeps a push button's caption and its default and cancel flags, and runs OnClick for a press
 * only while the button is enabled and has a handler.
 */
#include "toolkit/commandbutton.h"

namespace tk {

CommandButton::CommandButton(Form& owner, std::string name, int index)
    : Control(owner, Kind::CommandButton, std::move(name), index) {}

void CommandButton::SetCaption(const Text& caption) {
    if (caption_ != caption) {
        caption_ = caption;
        Changed();
    }
}

void CommandButton::UserPressed() {
    if (Enabled() && OnClick) {
        OnClick();
    }
}

void CommandButton::Reset() {
    Control::Reset();
    caption_.clear();
    default_ = cancel_ = false;
}

}  // namespace tk
