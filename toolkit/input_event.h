#pragma once
// What a back end saw happen, queued for the pump to deliver. Back ends never call a handler
// from inside their own event dispatch; they record the event here instead.

#include <cstdint>

#include "toolkit/text.h"

namespace tk {

class Form;
class Control;

struct InputEvent {
    enum class Kind {
        KeyDown,        // any key, a modifier alone included
        MouseDown,      // any button
        MouseMove,      // x, y in twips from the form's top-left corner
        Close,          // the window was closed from outside
        TextEdited,     // the user's edit left a text box holding `text`
        CheckToggled,   // a click or the space key on a check box
        ButtonPressed,  // a push button was pressed
    };
    explicit InputEvent(Kind k) : kind(k) {}

    Kind kind;
    Form* form = nullptr;
    Control* control = nullptr;
    std::int16_t key_code = 0;
    std::int16_t shift = 0;
    std::int16_t button = 0;
    float x = 0;
    float y = 0;
    Text text;
};

}  // namespace tk
