// The show's road and its main loop, run whole through SaverMain on the scripted back end.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "app/saver_main.h"
#include "assets/program_pictures.h"
#include "show/character_table.h"
#include "show/form1.h"
#include "show/show_state.h"
#include "tests/support/temp_dir.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/random.h"
#include "toolkit/script/scripted_backend.h"

namespace {

using tk::script::ProcessEnded;

constexpr float kScreenWidth = 15360;
constexpr float kLineWidth = 1000;
// ceil((15360 + 1000) / 100)
constexpr std::size_t kScrollSteps = 164;

// One stretch of the show window's frames: a scroll, or one transition.
struct Stretch {
    std::string what;
    std::size_t frames = 0;
};

class MainLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tk::ResetForms();
        tk::SetPlatform(&platform);
        platform.SetCommandLine(u"/S");
        platform.SetScreen(kScreenWidth, 11520);
        // A tick in every pump, so each scroll step takes one pump.
        platform.SetStepUs(100'000);
        platform.SetTextMeasure([](const tk::Font&, const tk::Text&) { return kLineWidth; });
    }

    void TearDown() override {
        tk::SetRandomSource({});
        tk::ResetForms();
        tk::SetPlatform(nullptr);
    }

    // Runs the show with these values from the generator; the draw after the last ends it.
    // Every draw counts in draws_, that last one too.
    int Run(std::vector<float> values) {
        tk::SetRandomSource([this, values] {
            if (draws_++ == values.size()) {
                throw ProcessEnded{tk::script::kStoppedByTest};
            }
            return values[draws_ - 1];
        });
        try {
            SaverMain();
        } catch (const ProcessEnded& e) {
            return e.status;
        }
        ADD_FAILURE() << "SaverMain returned";
        return 1;
    }

    // The show window's frames cut into scrolls and transitions: the incoming picture is
    // visible only while a transition runs, and its first frame tells which one it is.
    std::vector<Stretch> Stretches() const {
        std::vector<Stretch> out;
        bool in_transition = false;
        for (const auto& frame : platform.Frames()) {
            if (frame.form != "Form1") {
                continue;
            }
            const auto& incoming = frame["Image3"];
            if (!out.empty() && incoming.visible == in_transition) {
                ++out.back().frames;
                continue;
            }
            in_transition = incoming.visible;
            out.push_back({in_transition ? TransitionOf(incoming) : "scroll", 1});
        }
        return out;
    }

    static std::string TransitionOf(const tk::script::FrameControl& incoming) {
        if (!incoming.stretch) {
            return incoming.left == kScreenWidth ? "slide-in" : "?";
        }
        if (incoming.width == kScreenWidth) {
            return "zoom-out";
        }
        return incoming.width == 1500 ? "zoom-in" : "?";
    }

    tk::script::ScriptedBackend platform;
    std::size_t draws_ = 0;

  private:
    const test_support::TempDir config_{"ssw-loop", "XDG_CONFIG_HOME"};
};

TEST_F(MainLoopTest, EachPassRunsTheDrawnTransitionThenOneScroll) {
    // Either side of one third and two thirds, in single precision: r x 3 is worked as a float.
    const std::vector<float> values = {
        0.0f,
        std::bit_cast<float>(0x3EAAAAAAu),  // just below 1/3: 0.99999994 -> 1
        std::bit_cast<float>(0x3EAAAAABu),  // just above: 1.0000000 -> 2
        std::bit_cast<float>(0x3F2AAAAAu),  // just below 2/3: 1.9999999 -> 2
        std::bit_cast<float>(0x3F2AAAABu),  // just above: 2.0000000 -> 3
        std::bit_cast<float>(0x3F7FFFFFu),  // the largest value below 1 -> 3
    };
    EXPECT_EQ(Run(values), tk::script::kStoppedByTest);
    EXPECT_EQ(draws_, values.size() + 1);

    const std::vector<Stretch> stretches = Stretches();
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"scroll", kScrollSteps}, {"zoom-out", 4},  {"scroll", kScrollSteps}, {"zoom-out", 4},
        {"scroll", kScrollSteps}, {"zoom-in", 7},   {"scroll", kScrollSteps}, {"zoom-in", 7},
        {"scroll", kScrollSteps}, {"slide-in", 78}, {"scroll", kScrollSteps}, {"slide-in", 78},
        {"scroll", kScrollSteps},
    };
    ASSERT_EQ(stretches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(stretches[i].what, expected[i].first) << i;
        EXPECT_EQ(stretches[i].frames, expected[i].second) << i;
    }
    // Six transitions brought on rows 1 to 5 and then row 0 again.
    EXPECT_EQ(CurrentIndex, 0);
}

TEST_F(MainLoopTest, TheRoadLoadsTheShowWindowFirstAndShowsItAfterTheSplash) {
    EXPECT_EQ(Run({}), tk::script::kStoppedByTest);
    const std::vector<std::string> road = {"load Form1", "load Form2",   "show Form2",
                                           "hide Form2", "unload Form2", "show Form1"};
    EXPECT_EQ(platform.Log(), road);

    // The first frame of the show window: row 0 on, its profile one step into the screen.
    const tk::script::Frame* first = nullptr;
    for (const auto& frame : platform.Frames()) {
        if (frame.form == "Form1") {
            first = &frame;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->time_us, 2'000'000);
    EXPECT_EQ((*first)["Image2"].picture, CharacterPicture(0).Name());
    EXPECT_EQ((*first)["Image2"].left, 5430);
    EXPECT_FALSE((*first)["Image3"].visible);
    EXPECT_EQ((*first)["Label1"].caption, u"Rika Ogura");
    EXPECT_EQ((*first)["Label3"].caption, u"12:00");
    EXPECT_EQ((*first)["Label2"].caption, CharacterProfiles[0]);
    EXPECT_EQ((*first)["Label2"].left, kScreenWidth - 100);
    // One draw, after the whole first scroll.
    EXPECT_EQ(draws_, 1u);
    EXPECT_EQ(Stretches().size(), 1u);
}

TEST_F(MainLoopTest, AShowStoppedAtTheTopOfAPassEndsWithoutAnotherDraw) {
    // The show stops while the first draw is made: the zoom-in still runs whole (it never
    // looks), the scroll makes no step, and the loop's own test ends the process.
    tk::SetRandomSource([this] {
        ++draws_;
        ShowRunning = false;
        return 0.5f;
    });
    int status = 1;
    try {
        SaverMain();
    } catch (const ProcessEnded& e) {
        status = e.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(draws_, 1u);
    const std::vector<Stretch> stretches = Stretches();
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(stretches[1].what, "zoom-in");
    EXPECT_EQ(stretches[1].frames, 7u);
    EXPECT_EQ(form1.Label2.Left(), kScreenWidth);
}

}  // namespace
