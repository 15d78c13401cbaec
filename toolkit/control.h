#pragma once
// What every control of a form has: a name, a place in twips, visibility and an owner.

#include <string>

namespace tk {

class Form;

class Control {
  public:
    enum class Kind { Image, Label, Timer, TextBox, CheckBox, CommandButton };

    Control(Form& owner, Kind kind, std::string name, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind GetKind() const { return kind_; }
    const std::string& Name() const { return name_; }
    // Index within a control array, 0 when the control is not part of one.
    int Index() const { return index_; }
    // "Image1(3)" for an array element, "Image2" otherwise.
    std::string FullName() const;
    Form& Owner() const { return owner_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }

    // Positions and sizes are kept exactly as set, fractions of a twip included.
    void SetLeft(float value);
    void SetTop(float value);
    virtual void SetWidth(float value);
    virtual void SetHeight(float value);
    void SetVisible(bool value);
    virtual void SetEnabled(bool value);

    // Back to the state of a freshly created control, before the form's design values.
    virtual void Reset();

  protected:
    void Changed();
    // Size set by the control's own rules (a picture's natural size, a label's text).
    void SetSizeInternal(float width, float height);

  private:
    Form& owner_;
    Kind kind_;
    std::string name_;
    int index_;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
};

}  // namespace tk
