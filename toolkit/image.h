#pragma once
// An image control: shows a picture at its natural size, or scaled to the control's size while
// `Stretch` is on.

#include "toolkit/control.h"
#include "toolkit/picture.h"

namespace tk {

class Image : public Control {
  public:
    enum BorderStyles { kBorderNone = 0, kBorderFixedSingle = 1 };
    // A fixed single border takes this many pixels on each side of the picture.
    static constexpr int kBorderPixels = 2;

    Image(Form& owner, std::string name, int index = 0);

    const tk::Picture& Picture() const { return picture_; }
    bool Stretch() const { return stretch_; }
    int BorderStyle() const { return border_style_; }

    // Without stretching the control takes the picture's natural size (plus its border), as of
    // this moment; with stretching it keeps its own size.
    void SetPicture(const tk::Picture& picture);
    void SetStretch(bool value);
    void SetBorderStyle(int value);

    void Reset() override;

  private:
    void TakeNaturalSize();

    tk::Picture picture_;
    bool stretch_ = false;
    int border_style_ = kBorderNone;
};

}  // namespace tk
