// Input on the show's road through SaverMain: a burst while the splash is up changes nothing at
// all, and once the show window is up, a key, a button, a move that changes both coordinates or a
// close from outside ends the process in the very pump that delivers it, during a scroll's wait
// and during each transition, with the pointer shown again by the show's own end.

#include <cstdint>
#include <string>
#include <vector>

#include "saver_fixture.h"
#include "show/form1.h"
#include "show/form2.h"
#include "show/show_state.h"
#include "toolkit/input_event.h"

namespace {

using tk::InputEvent;
using tk::script::Frame;

// The splash stands for 2000 ms: 120 pumps of one frame at 60 Hz.
constexpr int kSplashPumps = 120;
// Past the splash and well into the first scroll, not yet at the first draw.
constexpr int kBurstRunPumps = 600;
constexpr float kZoomOutDraw = 0.1f;
constexpr float kZoomInDraw = 0.5f;
constexpr float kSlideInDraw = 0.9f;

InputEvent Event(InputEvent::Kind kind, tk::Form& form, float x = 0, float y = 0) {
    InputEvent e{kind};
    e.form = &form;
    e.key_code = 65;
    e.button = 1;
    e.x = x;
    e.y = y;
    return e;
}

// Everything a frame shows, as one text, so that two runs compare whole.
std::string Describe(const std::vector<Frame>& frames) {
    std::string out;
    for (const Frame& f : frames) {
        out += std::to_string(f.pump) + " " + std::to_string(f.time_us) + " " + f.form + "\n";
        for (const auto& c : f.controls) {
            out += "  " + c.name + (c.visible ? " on " : " off ") + std::to_string(c.left) + "," +
                   std::to_string(c.top) + " " + std::to_string(c.width) + "x" +
                   std::to_string(c.height) + " " + c.picture + " " + tk::ToUtf8(c.caption) + "\n";
        }
    }
    return out;
}

class ShowInputTest : public SaverTest {
  protected:
    void SetUp() override {
        SaverTest::SetUp();
        platform.SetCommandLine(u"/S");
    }

    // Forces the draws, one transition of each kind, then stops the run at the fourth draw.
    void ForceDraws() {
        draws_ = 0;
        tk::SetRandomSource([this] {
            static constexpr float kDraws[] = {kZoomOutDraw, kZoomInDraw, kSlideInDraw};
            if (draws_ == std::size(kDraws)) {
                throw tk::script::ProcessEnded{tk::script::kStoppedByTest};
            }
            return kDraws[draws_++];
        });
    }

    std::size_t draws_ = 0;
};

TEST_F(ShowInputTest, ABurstWhileTheSplashIsUpChangesNothing) {
    ForceDraws();
    platform.StopAfterPumps(kBurstRunPumps);
    ASSERT_EQ(Run(), tk::script::kStoppedByTest);
    const std::string quiet = Describe(platform.Frames());
    const std::vector<std::string> quiet_log = platform.Log();

    Restart();
    platform.SetCommandLine(u"/S");
    ForceDraws();
    platform.StopAfterPumps(kBurstRunPumps);
    // At every pump of the splash: keys, buttons and moves all over the screen, at the splash
    // and at the show window that waits hidden behind it.
    for (int pump = 1; pump < kSplashPumps; ++pump) {
        for (tk::Form* form : {static_cast<tk::Form*>(&form2), static_cast<tk::Form*>(&form1)}) {
            platform.AtPump(pump, Event(InputEvent::Kind::KeyDown, *form));
            platform.AtPump(pump, Event(InputEvent::Kind::MouseDown, *form));
            for (int k = 0; k < 3; ++k) {
                const auto x = static_cast<float>((pump * 97 + k * 1013) % 15360);
                const auto y = static_cast<float>((pump * 61 + k * 2039) % 11520);
                platform.AtPump(pump, Event(InputEvent::Kind::MouseMove, *form, x, y));
            }
        }
    }
    ASSERT_EQ(Run(), tk::script::kStoppedByTest) << "the burst ended the show";
    EXPECT_TRUE(ShowRunning);
    EXPECT_FALSE(form1.MouseSeen) << "a move of the splash's time reached the show window";
    EXPECT_EQ(platform.Log(), quiet_log);
    EXPECT_EQ(Describe(platform.Frames()), quiet)
        << "the show came up otherwise than without input";
}

TEST_F(ShowInputTest, InputEndsTheShowInThePumpThatDeliversIt) {
    // A run without input tells which pumps belong to which stretch of the show.
    ForceDraws();
    ASSERT_EQ(Run(), tk::script::kStoppedByTest);
    std::vector<std::vector<int>> stretches;  // pumps of the show window's frames, by stretch
    bool in_transition = true;
    for (const Frame& f : platform.Frames()) {
        if (f.form != "Form1") {
            continue;
        }
        if (stretches.empty() || f["Image3"].visible != in_transition) {
            in_transition = f["Image3"].visible;
            stretches.emplace_back();
        }
        stretches.back().push_back(f.pump);
    }
    // Scroll, zoom-out, scroll, zoom-in, scroll, slide-in, scroll.
    ASSERT_EQ(stretches.size(), 7u);
    struct Moment {
        const char* what;
        int pump;
    };
    auto middle = [](const std::vector<int>& pumps) { return pumps[pumps.size() / 2]; };
    // A scroll frame is followed by pumps that only wait for the next tick.
    const int scroll_frame = middle(stretches[0]);
    ASSERT_LT(scroll_frame + 2, stretches[0][stretches[0].size() / 2 + 1]);
    const std::vector<int>& slide = stretches[5];
    const Moment moments[] = {
        {"the first scroll's wait", scroll_frame + 2},
        {"the zoom-out", middle(stretches[1])},
        {"the zoom-in", middle(stretches[3])},
        {"the slide-in's slide", slide[1]},
        {"the slide-in's push", slide[slide.size() - 2]},
        {"the last scroll's wait", middle(stretches[6]) + 3},
    };

    struct Way {
        const char* what;
        std::vector<InputEvent> events;
        bool through_endprog;
    };
    const Way ways[] = {
        {"a key", {Event(InputEvent::Kind::KeyDown, form1)}, true},
        {"a button", {Event(InputEvent::Kind::MouseDown, form1)}, true},
        // The first move only records where the pointer is; the next, off both lines, ends it.
        {"a move",
         {Event(InputEvent::Kind::MouseMove, form1, 3000, 2000),
          Event(InputEvent::Kind::MouseMove, form1, 3015, 2015)},
         true},
        {"a close from outside", {Event(InputEvent::Kind::Close, form1)}, false},
    };
    for (const Moment& moment : moments) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.what) + " during " + moment.what + ", pump " +
                         std::to_string(moment.pump));
            Restart();
            platform.SetCommandLine(u"/S");
            ForceDraws();
            for (const InputEvent& e : way.events) {
                platform.AtPump(moment.pump, e);
            }
            EXPECT_EQ(Run(), 0);
            EXPECT_EQ(platform.Pumps(), moment.pump);
            EXPECT_LT(platform.Frames().back().pump, moment.pump) << "a frame after the input";
            if (way.through_endprog) {
                EXPECT_TRUE(platform.PointerVisible());
                EXPECT_EQ(tk::CursorDisplayCount(), 0);
                EXPECT_FALSE(form1.Timer1.Enabled());
            }
        }
    }
}

}  // namespace
