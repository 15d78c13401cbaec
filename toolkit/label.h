#pragma once
// A label: one line of text in a font and colour, transparent or not; with `AutoSize` its size
// follows its caption.

#include "toolkit/control.h"
#include "toolkit/style.h"
#include "toolkit/text.h"

namespace tk {

class Label : public Control {
  public:
    enum Align { kLeft = 0, kRight = 1, kCenter = 2 };

    Label(Form& owner, std::string name, int index = 0);

    const Text& Caption() const { return caption_; }
    bool AutoSize() const { return auto_size_; }
    int Alignment() const { return alignment_; }
    const tk::Font& Font() const { return font_; }
    Color ForeColor() const { return fore_color_; }
    bool Transparent() const { return transparent_; }

    // The size follows the new caption at once while `AutoSize` is on.
    void SetCaption(const Text& caption);
    // Turning `AutoSize` on keeps the present size until the next caption.
    void SetAutoSize(bool value);
    void SetAlignment(int value);
    void SetFont(const tk::Font& font);
    void SetForeColor(Color color);
    void SetTransparent(bool value);

    void Reset() override;

  private:
    void FitToCaption();

    Text caption_;
    bool auto_size_ = false;
    int alignment_ = kLeft;
    tk::Font font_;
    Color fore_color_{};  // the toolkit's default text colour: black
    bool transparent_ = false;
};

}  // namespace tk
