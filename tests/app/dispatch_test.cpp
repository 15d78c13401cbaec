/*
 * Runs SaverMain on a scripted back end and tells from the window log where the command line led:
 * to the show, to the dialog or straight to the end. A run ends with a thrown ProcessEnded, which
 * the tests catch. Tests that try several commands rebuild the fixture before each one, because
 * the log lives as long as the platform object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/saver_main.h"
#include "tests/support/temp_dir.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/script/scripted_backend.h"

namespace {

using tk::script::ProcessEnded;

enum class Outcome { Ended, Show, Dialog };

class DispatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config_.emplace("ssw-dispatch", "XDG_CONFIG_HOME");
        tk::ResetForms();
        tk::SetPlatform(&platform);
        // Long enough for the splash and the first steps of the show, then the test stops it.
        platform.StopAfterPumps(400);
    }
    void TearDown() override {
        tk::ResetForms();
        tk::SetPlatform(nullptr);
        config_.reset();
    }

    bool Logged(const std::string& line) const {
        const auto& log = platform.Log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    // Accepts any end of the run, by the program or by the pump limit, and judges by the log
    // alone. A log with neither window line must be empty, or the test fails even though Ended is
    // returned.
    Outcome Run(const tk::Text& command) {
        platform.SetCommandLine(command);
        try {
            SaverMain();
        } catch (const ProcessEnded&) {
        }
        if (Logged("load Form3")) {
            return Outcome::Dialog;
        }
        if (Logged("show Form1")) {
            return Outcome::Show;
        }
        EXPECT_TRUE(platform.Log().empty()) << "a window without a show or a dialog";
        return Outcome::Ended;
    }

    tk::script::ScriptedBackend platform;

  private:
    std::optional<test_support::TempDir> config_;
};

TEST_F(DispatchTest, TheFirstTwoCharactersDecideInAnyCase) {
    struct Case {
        const char16_t* command;
        Outcome outcome;
    };
    // The near misses matter most: a leading space shifts the switch out of the first two
    // characters, and the fullwidth slash U+FF0F does not count as '/'.
    const Case cases[] = {
        {u"/s", Outcome::Show},        {u"/S", Outcome::Show},        {u"/sX", Outcome::Show},
        {u"/S 1234", Outcome::Show},   {u"/c", Outcome::Dialog},      {u"/C", Outcome::Dialog},
        {u"/c:1234", Outcome::Dialog}, {u"/C 5678", Outcome::Dialog}, {u"/p 123", Outcome::Ended},
        {u"/a", Outcome::Ended},       {u"-s", Outcome::Ended},       {u"s", Outcome::Ended},
        {u"/", Outcome::Ended},        {u"", Outcome::Ended},         {u" /s", Outcome::Ended},
        {u"\uFF0Fs", Outcome::Ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tk::ToUtf8(c.command));
        TearDown();
        // Replaced between TearDown and SetUp, while it is not installed. With the old log kept,
        // one "load Form3" would make every later case look like a dialog.
        platform = tk::script::ScriptedBackend{};
        SetUp();
        EXPECT_EQ(Run(c.command), c.outcome);
    }
}

TEST_F(DispatchTest, ASecondInstanceEndsAtOnceWhateverItsSwitch) {
    for (const char16_t* command : {u"/s", u"/c", u"/p 1"}) {
        TearDown();
        platform = tk::script::ScriptedBackend{};
        SetUp();
        platform.SetPrevInstance(true);
        platform.SetCommandLine(command);
        try {
            SaverMain();
            ADD_FAILURE() << "SaverMain returned";
        } catch (const ProcessEnded& e) {
            // Status 0 is the program's own end; a run stopped by the pump limit would carry
            // kStoppedByTest.
            EXPECT_EQ(e.status, 0);
        }
        EXPECT_TRUE(platform.Log().empty());
        EXPECT_EQ(platform.Pumps(), 0);
    }
}

TEST_F(DispatchTest, TheShowHidesThePointerBeforeAnyWindowIsShown) {
    platform.SetCommandLine(u"/S");
    // Replaces the limit of 400 from SetUp, so the pointer is checked near the start of the road
    // and not after the show has run.
    platform.StopAfterPumps(1);
    try {
        SaverMain();
    } catch (const ProcessEnded&) {
    }
    ASSERT_FALSE(platform.Log().empty());
    EXPECT_EQ(platform.Log().front(), "load Form1");
    EXPECT_FALSE(platform.PointerVisible());
    EXPECT_EQ(tk::CursorDisplayCount(), -1);
}

}  // namespace
