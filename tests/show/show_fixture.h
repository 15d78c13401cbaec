#pragma once
// A fresh scripted platform, an empty settings folder, and the show window loaded and shown
// with the character table filled, as the show's road leaves them before its first advance.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "show/character_table.h"
#include "show/form1.h"
#include "show/show_state.h"
#include "store/settings_store.h"
#include "tests/support/temp_dir.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/random.h"
#include "toolkit/script/scripted_backend.h"

class ShowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config_.emplace("ssw-show", "XDG_CONFIG_HOME");
        tk::ResetForms();
        tk::SetPlatform(&platform);
        original_tick_ = form1.Timer1.OnTimer;
    }

    void TearDown() override {
        form1.Timer1.OnTimer = original_tick_;
        tk::ResetForms();
        tk::SetPlatform(nullptr);
        tk::SetRandomSource({});
        config_.reset();
    }

    // A fresh platform and settings folder, for each case of a table.
    void Restart() {
        TearDown();
        platform = tk::script::ScriptedBackend{};
        SetUp();
    }

    // The screen is set first: the show window is as large as the screen it comes up on.
    void StartShow(float width = 15360, float height = 11520) {
        platform.SetScreen(width, height);
        tk::Load(form1);
        InitCharacters();
        tk::Show(form1);
    }

    static void SetOption(const char16_t* value) {
        ASSERT_TRUE(store::SaveSetting(store::kApplication, store::kSection, u"Rocco", value));
    }

    // The frames of the show window presented since the last ClearFrames.
    std::vector<tk::script::Frame> ShowFrames() const {
        std::vector<tk::script::Frame> frames;
        for (const auto& frame : platform.Frames()) {
            if (frame.form == "Form1") {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    // Runs `f` after each tick of the show window's timer, after its own handler.
    static void AfterEachTick(std::function<void()> f) {
        auto handler = form1.Timer1.OnTimer;
        form1.Timer1.OnTimer = [handler, f] {
            handler();
            f();
        };
    }

    tk::script::ScriptedBackend platform;

  private:
    std::optional<test_support::TempDir> config_;
    std::function<void()> original_tick_;
};
