#pragma once
// The show window: a borderless, maximised, dark-blue window over the whole screen that carries
// the current picture, the incoming one, the name, the profile line and the clock. Any key, any
// button, or a move that changes both coordinates from the first one it saw ends the program.

#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/numbers.h"
#include "toolkit/timer.h"

class Form1 : public tk::Form {
  public:
    Form1();

    // Declared back to front: the nine pictures at the back, the clock in front.
    tk::ControlArray<tk::Image> Image1;
    tk::Image Image2;
    tk::Image Image3;
    tk::Label Label1;
    tk::Label Label2;
    tk::Label Label3;
    tk::Timer Timer1;

    // The first pointer position the window saw, in whole twips (32 bits: see tk::Counter).
    tk::Counter LastMouseX = 0;
    tk::Counter LastMouseY = 0;
    bool MouseSeen = false;

    // Stops the timer, shows the pointer again and unloads the window, which ends the process.
    [[noreturn]] void endprog();

    void Form_Load() override;
    void Form_QueryUnload(std::int16_t& cancel, std::int16_t unload_mode) override;
    void Form_KeyDown(std::int16_t key_code, std::int16_t shift) override;
    void Form_MouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
    void Form_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
    void Timer1_Timer();

  protected:
    void Design() override;
};

inline Form1 form1;
