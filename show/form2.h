#pragma once
// The splash: a light-pink strip with the program's icon and title, centred on the screen for
// two seconds before the show comes up. It takes no input.

#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"

class Form2 : public tk::Form {
  public:
    Form2();

    // Declared back to front.
    tk::Image Image1;
    tk::Label Label1;
    tk::Timer Timer1;

    void Form_Load() override;
    void Timer1_Timer();

  protected:
    void Design() override;
};

inline Form2 form2;
