#pragma once
// A single-line text box. Its Change event follows every change of its text, by the user or by
// code; a change made by code runs the handler inside the setter.

#include <functional>

#include "toolkit/control.h"
#include "toolkit/text.h"

namespace tk {

class TextBox : public Control {
  public:
    TextBox(Form& owner, std::string name, int index = 0);

    const tk::Text& Text() const { return text_; }
    // Setting the text it already holds is no change and runs no handler.
    void SetText(const tk::Text& text);

    std::function<void()> OnChange;

    // For the pump: the user's edit left the box holding `text`.
    void UserEdited(const tk::Text& text);

    void Reset() override;

  private:
    tk::Text text_;
};

}  // namespace tk
