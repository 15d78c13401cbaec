#pragma once
// The scripted back end for tests: a virtual clock that each pump moves on by a fixed step,
// input scripted at a virtual time or at a given pump, and a frame log of what each present
// would have put on the screen. Ending the process throws ProcessEnded instead.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/backend.h"

namespace tk::script {

struct ProcessEnded {
    // 0 when the program ended itself; kStoppedByTest when the pump limit stopped it.
    int status = 0;
};
inline constexpr int kStoppedByTest = -1;

struct FrameControl {
    std::string name;  // "Image1(3)", "Label2"
    bool visible = false;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool stretch = false;
    std::string picture;  // the picture's name, empty for none
    Text caption;
};

struct Frame {
    int pump = 0;
    std::int64_t time_us = 0;
    std::string form;
    std::vector<FrameControl> controls;

    // The named control; throws std::out_of_range when the form has none of that name.
    const FrameControl& operator[](const std::string& name) const;
};

class ScriptedBackend : public Backend {
  public:
    using Measure = std::function<float(const Font&, const Text&)>;

    ScriptedBackend();

    // Set-up by the test.
    void SetScreen(float width_twips, float height_twips, float twips_per_pixel = 15);
    void SetStepUs(std::int64_t step_us) { step_us_ = step_us; }
    // The time of day at virtual time 0, in seconds after midnight.
    void SetTimeOfDay(int hours, int minutes, int seconds);
    void SetCommandLine(const Text& text) { command_line_ = text; }
    void SetPrevInstance(bool running) { prev_instance_ = running; }
    // Default: every UTF-16 unit kFixedCharTwips wide, lines 1.25 times the point size high.
    void SetTextMeasure(Measure width);
    void SetFrameSize(SizeF frame) { frame_size_ = frame; }
    // Stops a program that would run on for ever: the pump after `pumps` throws ProcessEnded
    // with kStoppedByTest.
    void StopAfterPumps(int pumps) { pump_limit_ = pumps; }

    // Input is delivered by the pump that reaches the given pump number or virtual time.
    void AtPump(int pump, const InputEvent& event);
    void AtTime(std::int64_t time_us, const InputEvent& event);

    // What happened.
    const std::vector<Frame>& Frames() const { return frames_; }
    // "load Form1", "show Form1", "hide Form2", "unload Form2", with the pump it happened in.
    const std::vector<std::string>& Log() const { return log_; }
    int Pumps() const { return pumps_; }
    bool PointerVisible() const { return pointer_visible_; }
    void ClearFrames() { frames_.clear(); }

    static constexpr float kFixedCharTwips = 100;

    // Backend.
    float ScreenWidth() override { return screen_width_; }
    float ScreenHeight() override { return screen_height_; }
    float TwipsPerPixelX() override { return twips_per_pixel_; }
    float TwipsPerPixelY() override { return twips_per_pixel_; }
    std::int64_t NowUs() override { return now_us_; }
    Text TimeOfDay() override;
    Text CommandLine() override { return command_line_; }
    bool PrevInstance() override { return prev_instance_; }
    [[noreturn]] void EndProcess() override;
    void FormLoaded(Form& form) override;
    void FormShown(Form& form) override;
    void FormHidden(Form& form) override;
    void FormUnloaded(Form& form) override;
    // The virtual clock has no display to wait for.
    bool AwaitFrame() override { return true; }
    void Present(Form& form) override;
    SizeF FrameSize(const Form&) override { return frame_size_; }
    float TextWidth(const Font& font, const Text& text) override;
    float TextHeight(const Font& font) override;
    void SetPointerVisible(bool visible) override { pointer_visible_ = visible; }
    void Poll(std::vector<InputEvent>& out) override;
    // The virtual clock does not move for a wait; the waits are only counted, for the tests.
    void Wait(std::int64_t max_us) override { waits_.push_back(max_us); }
    const std::vector<std::int64_t>& Waits() const { return waits_; }

  private:
    void Note(const std::string& what, const Form& form);

    float screen_width_ = 15360;
    float screen_height_ = 11520;
    float twips_per_pixel_ = 15;
    std::int64_t step_us_ = 16667;  // one frame at 60 Hz
    std::int64_t now_us_ = 0;
    int time_of_day_s_ = 12 * 3600;
    Text command_line_;
    bool prev_instance_ = false;
    Measure measure_;
    SizeF frame_size_{};
    int pumps_ = 0;
    int pump_limit_ = -1;
    bool pointer_visible_ = true;
    std::multimap<int, InputEvent> at_pump_;
    std::multimap<std::int64_t, InputEvent> at_time_;
    std::vector<Frame> frames_;
    std::vector<std::string> log_;
    std::vector<std::int64_t> waits_;
};

}  // namespace tk::script
