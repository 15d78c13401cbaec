/*
 * Keeps a form's geometry, its background colour and its repaint mark. The setters raise the mark,
 * and the pump takes it when it presents the form. Sizes are worked out on request from the stored
 * client size, the window state and the border style, so a change of state or border needs no
 * recalculation.
 */
#include "toolkit/form.h"

#include "toolkit/control.h"
#include "toolkit/platform.h"

namespace tk {

Form::Form(std::string name) : name_(std::move(name)) {}

// The pointer is borrowed and nothing here removes it, so a control must live as long as its form
// is in use.
void Form::Register(Control& control) {
    controls_.push_back(&control);
}

// Clears the mark as it reads it.
bool Form::TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

void Form::SetBackColor(Color color) {
    if (!(back_color_ == color)) {
        back_color_ = color;
        MarkChanged();
    }
}

void Form::SetLeft(float value) {
    if (left_ != value) {
        left_ = value;
        MarkChanged();
    }
}

void Form::SetTop(float value) {
    if (top_ != value) {
        top_ = value;
        MarkChanged();
    }
}

void Form::SetClientSize(float width, float height) {
    client_width_ = width;
    client_height_ = height;
    MarkChanged();
}

float Form::ScaleWidth() const {
    return window_state_ == kMaximized && border_style_ == kBorderNone ? Screen::Width()
                                                                       : client_width_;
}

float Form::ScaleHeight() const {
    return window_state_ == kMaximized && border_style_ == kBorderNone ? Screen::Height()
                                                                       : client_height_;
}

// A normal framed form with a client width of 6000 and a frame of 120 gives 6120; a borderless one
// gives 6000.
float Form::Width() const {
    if (window_state_ == kMaximized) {
        return Screen::Width();
    }
    return border_style_ == kBorderNone ? client_width_
                                        : client_width_ + Platform().FrameSize(*this).width;
}

float Form::Height() const {
    if (window_state_ == kMaximized) {
        return Screen::Height();
    }
    return border_style_ == kBorderNone ? client_height_
                                        : client_height_ + Platform().FrameSize(*this).height;
}

}  // namespace tk
