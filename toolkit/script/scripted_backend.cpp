/*
 * Each Poll is one step of a test run: it counts the pump, moves the virtual clock and hands over
 * the input that has come due. Between polls the clock stands still, so TimeOfDay and the frames
 * Present records share one moment. Form events go to a text log, and Present copies the state of
 * the controls rather than drawing them.
 */
#include "toolkit/script/scripted_backend.h"

#include <cstdio>
#include <stdexcept>

#include "toolkit/checkbox.h"
#include "toolkit/control.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

namespace tk::script {
namespace {

constexpr int kSecondsPerDay = 24 * 3600;
constexpr float kLineHeightPerPoint = 1.25f * 20;  // twips per point, with leading

}  // namespace

// The first match wins. The reference points into this frame's own list and lasts no longer than
// it does.
const FrameControl& Frame::operator[](const std::string& name) const {
    for (const FrameControl& c : controls) {
        if (c.name == name) {
            return c;
        }
    }
    throw std::out_of_range("no control " + name + " on " + form);
}

ScriptedBackend::ScriptedBackend() = default;

void ScriptedBackend::SetScreen(float width_twips, float height_twips, float twips_per_pixel) {
    screen_width_ = width_twips;
    screen_height_ = height_twips;
    twips_per_pixel_ = twips_per_pixel;
}

void ScriptedBackend::SetTimeOfDay(int hours, int minutes, int seconds) {
    time_of_day_s_ = hours * 3600 + minutes * 60 + seconds;
}

void ScriptedBackend::SetTextMeasure(Measure width) {
    measure_ = std::move(width);
}

Text ScriptedBackend::TimeOfDay() {
    // The modulo wraps past midnight: a start of 23:59:59 plus 2 virtual seconds reads 00:00:01.
    const auto total = (time_of_day_s_ + now_us_ / 1'000'000) % kSecondsPerDay;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(total / 3600),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return Text(buffer, buffer + 8);
}

void ScriptedBackend::EndProcess() {
    throw ProcessEnded{};
}

void ScriptedBackend::Note(const std::string& what, const Form& form) {
    log_.push_back(what + " " + form.Name());
}

void ScriptedBackend::FormLoaded(Form& form) {
    Note("load", form);
}
void ScriptedBackend::FormShown(Form& form) {
    Note("show", form);
}
void ScriptedBackend::FormHidden(Form& form) {
    Note("hide", form);
}
void ScriptedBackend::FormUnloaded(Form& form) {
    Note("unload", form);
}

void ScriptedBackend::Present(Form& form) {
    Frame frame;
    frame.pump = pumps_;
    frame.time_us = now_us_;
    frame.form = form.Name();
    for (const Control* control : form.Controls()) {
        // Timers are left out of the frame, while hidden controls stay in it with visible false.
        if (control->GetKind() == Control::Kind::Timer) {
            continue;
        }
        FrameControl c;
        c.name = control->FullName();
        c.visible = control->Visible();
        c.left = control->Left();
        c.top = control->Top();
        c.width = control->Width();
        c.height = control->Height();
        switch (control->GetKind()) {
            case Control::Kind::Image: {
                const auto& image = static_cast<const Image&>(*control);
                c.stretch = image.Stretch();
                c.picture = image.Picture().IsNull() ? "" : image.Picture().Name();
                break;
            }
            case Control::Kind::Label:
                c.caption = static_cast<const Label&>(*control).Caption();
                break;
            case Control::Kind::TextBox:
                c.caption = static_cast<const TextBox&>(*control).Text();
                break;
            case Control::Kind::CheckBox:
                c.caption = static_cast<const CheckBox&>(*control).Caption();
                break;
            default:
                break;
        }
        frame.controls.push_back(std::move(c));
    }
    frames_.push_back(std::move(frame));
}

float ScriptedBackend::TextWidth(const Font& font, const Text& text) {
    if (measure_) {
        return measure_(font, text);
    }
    // The font plays no part here: five code units measure 500 twips in any face or size.
    return kFixedCharTwips * static_cast<float>(text.size());
}

float ScriptedBackend::TextHeight(const Font& font) {
    return font.size_pt * kLineHeightPerPoint;
}

void ScriptedBackend::Poll(std::vector<InputEvent>& out) {
    // Tested before anything advances: with a limit of 3, three polls run and the fourth throws,
    // leaving counter and clock as they were. A negative limit means none.
    if (pump_limit_ >= 0 && pumps_ >= pump_limit_) {
        throw ProcessEnded{kStoppedByTest};
    }
    ++pumps_;
    // The clock moves before input is handed over, so the first poll is pump 1 at one full step.
    // With the default 16667 us step, an event set for 20000 us arrives in pump 2, at 33334 us.
    now_us_ += step_us_;
    for (auto it = at_pump_.begin(); it != at_pump_.end() && it->first <= pumps_;) {
        out.push_back(it->second);
        it = at_pump_.erase(it);
    }
    // Within one poll, input scripted by pump number comes ahead of input scripted by time. Events
    // under the same key keep the order in which they were added.
    for (auto it = at_time_.begin(); it != at_time_.end() && it->first <= now_us_;) {
        out.push_back(it->second);
        it = at_time_.erase(it);
    }
}

void ScriptedBackend::AtPump(int pump, const InputEvent& event) {
    at_pump_.emplace(pump, event);
}

void ScriptedBackend::AtTime(std::int64_t time_us, const InputEvent& event) {
    at_time_.emplace(time_us, event);
}

}  // namespace tk::script
