#pragma once
// The settings dialog: the keyword box, the "More Characters" option and the OK button. Every
// change is stored the moment it happens; the option can be changed only while the box holds the
// access code. However the dialog goes, the program ends with it.

#include <cstdint>

#include "toolkit/checkbox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/textbox.h"

class Form3 : public tk::Form {
  public:
    Form3();

    // Declared in tab order, which is also the order they stack in.
    tk::Label Label1;
    tk::Label Label2;
    tk::TextBox Text1;
    tk::CheckBox Check1;
    tk::CommandButton Command1;

    void Form_Load() override;
    void Text1_Change();
    void Check1_Click();
    void Command1_Click();
    void Form_QueryUnload(std::int16_t& cancel, std::int16_t unload_mode) override;

  protected:
    void Design() override;

  private:
    // The whole text of the box, read afresh, is exactly the access code.
    bool HoldsAccessCode() const;
};

inline Form3 form3;
