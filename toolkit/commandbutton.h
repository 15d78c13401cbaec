#pragma once
// A push button; its Click event comes when the user presses it.

#include <functional>

#include "toolkit/control.h"
#include "toolkit/text.h"

namespace tk {

class CommandButton : public Control {
  public:
    CommandButton(Form& owner, std::string name, int index = 0);

    const Text& Caption() const { return caption_; }
    void SetCaption(const Text& caption);
    // Kept as the form designs them, but no back end acts on them: Enter presses only the button
    // that has the focus, and Escape presses none.
    bool Default() const { return default_; }
    bool Cancel() const { return cancel_; }
    void SetDefault(bool value) { default_ = value; }
    void SetCancel(bool value) { cancel_ = value; }

    std::function<void()> OnClick;

    // For the pump.
    void UserPressed();

    void Reset() override;

  private:
    Text caption_;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace tk
