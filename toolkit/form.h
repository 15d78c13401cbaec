#pragma once
// A form: a top-level window of the program, with its controls as members. Its design values are
// set afresh by `Design()` at every load, so a form that is unloaded and loaded again starts as
// new, variables included.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/picture.h"
#include "toolkit/style.h"
#include "toolkit/text.h"

namespace tk {

class Control;
class Timer;

class Form {
  public:
    enum BorderStyles { kBorderNone = 0, kBorderFixedSingle = 1, kBorderFixedToolWindow = 4 };
    enum WindowStates { kNormal = 0, kMaximized = 2 };
    enum UnloadModes { kUnloadFromControlMenu = 0, kUnloadFromCode = 1 };

    explicit Form(std::string name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    const std::string& Name() const { return name_; }
    bool Loaded() const { return loaded_; }
    bool Shown() const { return shown_; }
    bool Modal() const { return modal_; }

    // Window properties, set by Design().
    const Text& Caption() const { return caption_; }
    int BorderStyle() const { return border_style_; }
    int WindowState() const { return window_state_; }
    bool ShowInTaskbar() const { return show_in_taskbar_; }
    bool ControlBox() const { return control_box_; }
    bool MinButton() const { return min_button_; }
    bool MaxButton() const { return max_button_; }
    Color BackColor() const { return back_color_; }
    const Picture& Icon() const { return icon_; }
    void SetCaption(const Text& caption) { caption_ = caption; }
    void SetBorderStyle(int value) { border_style_ = value; }
    void SetWindowState(int value) { window_state_ = value; }
    void SetShowInTaskbar(bool value) { show_in_taskbar_ = value; }
    void SetControlBox(bool value) { control_box_ = value; }
    void SetMinButton(bool value) { min_button_ = value; }
    void SetMaxButton(bool value) { max_button_ = value; }
    void SetBackColor(Color color);
    void SetIcon(const Picture& icon) { icon_ = icon; }

    // Outer position and size in twips. A maximised form reports the screen's extents; a framed
    // one its client area plus the frame that the window system draws around it.
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const;
    float Height() const;
    void SetLeft(float value);
    void SetTop(float value);
    // The inner size, which is all of it for a borderless form.
    float ScaleWidth() const;
    float ScaleHeight() const;
    void SetClientSize(float width, float height);

    // Back to front, in the order the controls were declared.
    const std::vector<Control*>& Controls() const { return controls_; }

    // Handlers. They run only inside the pump, a modal show or a form operation.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(std::int16_t& cancel, std::int16_t unload_mode) {
        (void)cancel;
        (void)unload_mode;
    }
    virtual void Form_KeyDown(std::int16_t key_code, std::int16_t shift) {
        (void)key_code;
        (void)shift;
    }
    virtual void Form_MouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
        (void)button;
        (void)shift;
        (void)x;
        (void)y;
    }
    virtual void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
        (void)button;
        (void)shift;
        (void)x;
        (void)y;
    }

    // For the controls and the pump.
    void Register(Control& control);
    void MarkChanged() { changed_ = true; }
    bool Changed() const { return changed_; }
    bool TakeChanged();

  protected:
    // Sets every design value of the form and its controls; the variables of the form go back
    // to their start values here too.
    virtual void Design() = 0;

  private:
    // The pump's form operations (pump.cpp) keep the lifecycle flags.
    friend struct FormLifecycle;

    std::string name_;
    std::vector<Control*> controls_;
    bool loaded_ = false;
    bool shown_ = false;
    bool modal_ = false;
    bool changed_ = false;

    Text caption_;
    int border_style_ = kBorderFixedSingle;
    int window_state_ = kNormal;
    bool show_in_taskbar_ = true;
    bool control_box_ = true;
    bool min_button_ = true;
    bool max_button_ = true;
    Color back_color_{};
    Picture icon_;
    float left_ = 0;
    float top_ = 0;
    float client_width_ = 0;
    float client_height_ = 0;
};

}  // namespace tk
