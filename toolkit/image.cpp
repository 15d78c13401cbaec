/*
 * Keeps an image control's picture, border and stretch flag, and fits the control's size to the
 * picture only while a picture is being set. A later change of border or stretch is reported as a
 * change but leaves the size alone.
 */
#include "toolkit/image.h"

#include "toolkit/platform.h"

namespace tk {

Image::Image(Form& owner, std::string name, int index)
    : Control(owner, Kind::Image, std::move(name), index) {}

void Image::SetPicture(const tk::Picture& picture) {
    if (!(picture_ == picture)) {
        picture_ = picture;
        Changed();
    }
    // Outside the comparison, so setting an equal picture still refits a control whose size or
    // border has changed since.
    if (!stretch_) {
        TakeNaturalSize();
    }
}

void Image::TakeNaturalSize() {
    if (picture_.IsNull()) {
        return;
    }
    // With the border, a picture 100 pixels wide counts as 100 + 2 * 2 = 104.
    const int border = border_style_ == kBorderFixedSingle ? 2 * kBorderPixels : 0;
    SetSizeInternal(PixelsToTwipsX(static_cast<float>(picture_.WidthPx() + border)),
                    PixelsToTwipsY(static_cast<float>(picture_.HeightPx() + border)));
}

void Image::SetStretch(bool value) {
    if (stretch_ != value) {
        stretch_ = value;
        Changed();
    }
}

void Image::SetBorderStyle(int value) {
    if (border_style_ != value) {
        border_style_ = value;
        Changed();
    }
}

void Image::Reset() {
    Control::Reset();
    picture_ = {};
    stretch_ = false;
    border_style_ = kBorderNone;
}

}  // namespace tk
