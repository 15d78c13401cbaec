/*
 * Stores the state shared by all controls and tells the owning form when it changes. Setters
 * compare first, so writing a value already held marks nothing.
 */
#include "toolkit/control.h"

#include "toolkit/form.h"

namespace tk {

Control::Control(Form& owner, Kind kind, std::string name, int index)
    : owner_(owner), kind_(kind), name_(std::move(name)), index_(index) {
    // Runs before the derived class's members are constructed, so the form receives a control that
    // is only partly built.
    owner_.Register(*this);
}

std::string Control::FullName() const {
    return index_ == 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::Changed() {
    // A timer has nothing to draw.
    if (kind_ != Kind::Timer) {
        owner_.MarkChanged();
    }
}

void Control::SetLeft(float value) {
    if (left_ != value) {
        left_ = value;
        Changed();
    }
}

void Control::SetTop(float value) {
    if (top_ != value) {
        top_ = value;
        Changed();
    }
}

void Control::SetWidth(float value) {
    if (width_ != value) {
        width_ = value;
        Changed();
    }
}

void Control::SetHeight(float value) {
    if (height_ != value) {
        height_ = value;
        Changed();
    }
}

void Control::SetVisible(bool value) {
    if (visible_ != value) {
        visible_ = value;
        Changed();
    }
}

void Control::SetEnabled(bool value) {
    if (enabled_ != value) {
        enabled_ = value;
        Changed();
    }
}

// Sets both fields directly, bypassing the virtual SetWidth and SetHeight, and marks the form
// once.
void Control::SetSizeInternal(float width, float height) {
    if (width_ != width || height_ != height) {
        width_ = width;
        height_ = height;
        Changed();
    }
}

void Control::Reset() {
    // Written without Changed, so a reset alone does not mark the form.
    left_ = top_ = width_ = height_ = 0;
    visible_ = true;
    enabled_ = true;
}

}  // namespace tk
