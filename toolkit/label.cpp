/*
 * Stores a label's text and look, and reports a change when a drawn value really differs. Fitting
 * happens in SetCaption() alone. Turn on automatic sizing and set the font before the caption,
 * because the fit measures with the font held at that moment.
 */
#include "toolkit/label.h"

#include "toolkit/platform.h"

namespace tk {

Label::Label(Form& owner, std::string name, int index)
    : Control(owner, Kind::Label, std::move(name), index) {}

void Label::SetCaption(const Text& caption) {
    if (caption_ != caption) {
        caption_ = caption;
        Changed();
    }
    // Outside the comparison on purpose: setting the same caption again refits the label, for
    // instance after a new font.
    if (auto_size_) {
        FitToCaption();
    }
}

void Label::FitToCaption() {
    // The height depends on the font alone, the width on font and caption.
    SetSizeInternal(Platform().TextWidth(font_, caption_), Platform().TextHeight(font_));
}

void Label::SetAutoSize(bool value) {
    auto_size_ = value;
}

void Label::SetAlignment(int value) {
    if (alignment_ != value) {
        alignment_ = value;
        Changed();
    }
}

void Label::SetFont(const tk::Font& font) {
    if (!(font_ == font)) {
        font_ = font;
        Changed();
    }
}

void Label::SetForeColor(Color color) {
    if (!(fore_color_ == color)) {
        fore_color_ = color;
        Changed();
    }
}

void Label::SetTransparent(bool value) {
    if (transparent_ != value) {
        transparent_ = value;
        Changed();
    }
}

void Label::Reset() {
    Control::Reset();
    caption_.clear();
    auto_size_ = false;
    alignment_ = kLeft;
    font_ = {};
    fore_color_ = {};
    transparent_ = false;
}

}  // namespace tk
