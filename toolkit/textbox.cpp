/*
 * User edits and code share SetText, which stores the text before running OnChange, so the handler
 * reads the new value.
 */
#include "toolkit/textbox.h"

namespace tk {

TextBox::TextBox(Form& owner, std::string name, int index)
    : Control(owner, Kind::TextBox, std::move(name), index) {}

void TextBox::SetText(const tk::Text& text) {
    if (text_ == text) {
        return;
    }
    text_ = text;
    Changed();
    if (OnChange) {
        OnChange();
    }
}

void TextBox::UserEdited(const tk::Text& text) {
    SetText(text);
}

// Clears the text without running OnChange.
void TextBox::Reset() {
    Control::Reset();
    text_.clear();
}

}  // namespace tk
