#pragma once
// A small form with one of each control, and a fixture with a fresh scripted platform.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/checkbox.h"
#include "toolkit/commandbutton.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/script/scripted_backend.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"

class TestForm : public tk::Form {
  public:
    TestForm() : tk::Form("TestForm") {
        Timer1.OnTimer = [this] {
            calls.push_back("Timer1 " + std::to_string(tk::Platform().NowUs()));
        };
        Text1.OnChange = [this] { calls.push_back("Change " + tk::ToUtf8(Text1.Text())); };
        Check1.OnClick = [this] { calls.push_back("Click " + std::to_string(Check1.Value())); };
        Command1.OnClick = [this] { calls.push_back("OK"); };
    }

    // Each control registers itself with the form while it is constructed, so declaration order is
    // registration order.
    tk::Image Image1{*this, "Image1"};
    tk::Label Label1{*this, "Label1"};
    tk::TextBox Text1{*this, "Text1"};
    tk::CheckBox Check1{*this, "Check1"};
    tk::CommandButton Command1{*this, "Command1"};
    tk::Timer Timer1{*this, "Timer1"};

    // Read by Design, so a test has to change it before the form's design values are applied.
    int interval = 100;
    // Copied into `cancel` by Form_QueryUnload; the call is logged whatever the value.
    std::int16_t cancel_unload = 0;
    std::vector<std::string> calls;

    void Form_Load() override { calls.push_back("Load"); }
    void Form_QueryUnload(std::int16_t& cancel, std::int16_t mode) override {
        calls.push_back("QueryUnload " + std::to_string(mode));
        cancel = cancel_unload;
    }
    void Form_KeyDown(std::int16_t key, std::int16_t) override {
        calls.push_back("KeyDown " + std::to_string(key));
    }
    void Form_MouseDown(std::int16_t button, std::int16_t, float, float) override {
        calls.push_back("MouseDown " + std::to_string(button));
    }

  protected:
    void Design() override {
        SetBorderStyle(kBorderNone);
        SetClientSize(3000, 2000);
        Timer1.SetInterval(interval);
        Timer1.SetEnabled(true);
        Label1.SetAutoSize(true);
    }
};

// The pump keeps pointers to the loaded forms and to the platform; the teardown lets go of both
// however the test ended, before a fixture's forms and platform are destroyed. Forms of a test
// belong in the fixture for that reason, not on the test's stack.
template <class Backend>
class ScriptedTestOn : public ::testing::Test {
  protected:
    void SetUp() override {
        tk::ResetForms();
        tk::SetPlatform(&platform);
    }
    void TearDown() override {
        // The forms are reset while the platform is still installed, and the pointer is cleared
        // before the `platform` member is destroyed.
        tk::ResetForms();
        tk::SetPlatform(nullptr);
    }

    static tk::InputEvent Key(tk::Form& form, std::int16_t code = 65) {
        tk::InputEvent e{tk::InputEvent::Kind::KeyDown};
        e.form = &form;
        e.key_code = code;
        return e;
    }

    Backend platform;
};

using ScriptedTest = ScriptedTestOn<tk::script::ScriptedBackend>;
