#include "show/scroll_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "show/advance_character.h"
#include "show_fixture.h"

namespace {

class ScrollProfileTest : public ShowTest {
  protected:
    // The first character on, as the show's road leaves it just before its first scroll.
    void Begin(float width = 15360, float height = 11520) {
        StartShow(width, height);
        AdvanceCharacter();
        platform.ClearFrames();
    }

    void LineWidthIs(float twips) {
        platform.SetTextMeasure([twips](const tk::Font&, const tk::Text&) { return twips; });
    }
};

TEST_F(ScrollProfileTest, StepsUntilTheLineHasPassedTheLeftEdge) {
    struct Case {
        float screen;
        float line;  // 0: the row's own text at the scripted 100 twips a character
        int steps;
    };
    const Case cases[] = {
        // Screen and line make a whole number of steps: the last puts the right edge on 0.
        {15360, 4640, 200},
        // One twip more takes one step more; a fraction less does not.
        {15360, 4641, 201},
        {15360, 4639.5f, 200},
        {15360, 0, 0},
        // 3840 pixels: the position starts beyond the 16-bit range and scrolls all the same.
        {57600, 4640, 623},
        {57600, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.line);
        Restart();
        if (c.line > 0) {
            LineWidthIs(c.line);
        }
        Begin(c.screen, 11520);
        ScrollProfile();

        const float line = form1.Label2.Width();
        const int steps =
            c.steps > 0 ? c.steps : static_cast<int>(std::ceil((c.screen + line) / 100));
        if (c.line == 0) {
            EXPECT_EQ(line, 100.0f * static_cast<float>(CharacterProfiles[0].size()));
        }
        const auto frames = ShowFrames();
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(steps));
        for (int i = 0; i < steps; ++i) {
            const auto& label = frames[i]["Label2"];
            ASSERT_EQ(label.left, c.screen - 100.0f * static_cast<float>(i + 1)) << i;
            ASSERT_EQ(label.top, form1.Label1.Top() + 4000);
            ASSERT_EQ(label.caption, CharacterProfiles[0]);
        }
        // The last step leaves the right edge at or left of the screen's edge, the one before
        // it right of it.
        EXPECT_LE(frames.back()["Label2"].left + line, 0.0f);
        EXPECT_GT(frames.back()["Label2"].left + 100 + line, 0.0f);
        EXPECT_EQ(form1.Label2.Left(), frames.back()["Label2"].left);
    }
}

TEST_F(ScrollProfileTest, TheFirstStepGoesAtOnceAndEachLaterOneAfterOneTick) {
    // 60 ms pumps put two ticks in successive pumps now and then: a tick that falls due just
    // after a step was set ends that step's wait at once.
    for (const std::int64_t step_us : {16667, 60000}) {
        SCOPED_TRACE(step_us);
        Restart();
        platform.SetStepUs(step_us);
        LineWidthIs(2000);
        Begin();
        std::vector<int> ticks;
        AfterEachTick([&] { ticks.push_back(platform.Pumps()); });
        // A tick handled before the scroll begins, while no step waits, counts for nothing.
        while (ticks.empty()) {
            tk::DoEvents();
        }
        platform.ClearFrames();
        const int begun = platform.Pumps();
        ScrollProfile();

        const auto frames = ShowFrames();
        ASSERT_EQ(frames.size(), 174u);
        EXPECT_EQ(frames[0].pump, begun + 1);
        EXPECT_EQ(frames[0]["Label2"].left, 15360 - 100);
        for (std::size_t i = 1; i < frames.size(); ++i) {
            const auto tick = std::find_if(ticks.begin(), ticks.end(),
                                           [&](int pump) { return pump >= frames[i - 1].pump; });
            ASSERT_NE(tick, ticks.end());
            ASSERT_EQ(frames[i].pump, *tick + 1) << i;
        }
        // After the last step the scroll still waits for a tick before it returns.
        EXPECT_EQ(platform.Pumps(), *std::find_if(ticks.begin(), ticks.end(), [&](int pump) {
                      return pump >= frames.back().pump;
                  }));
    }
}

TEST_F(ScrollProfileTest, AStoppedShowSetsTheLineUpButMakesNoStep) {
    Begin();
    ShowRunning = false;
    const int pumps = platform.Pumps();
    ScrollProfile();
    EXPECT_EQ(platform.Pumps(), pumps);
    EXPECT_EQ(form1.Label2.Left(), 15360);
    EXPECT_EQ(form1.Label2.Top(), form1.Label1.Top() + 4000);
    EXPECT_EQ(form1.Label2.Caption(), CharacterProfiles[0]);
    EXPECT_EQ(form1.Label2.Width(), 100.0f * static_cast<float>(CharacterProfiles[0].size()));
}

TEST_F(ScrollProfileTest, StopsAfterTheWaitInWhichTheShowStopped) {
    Begin();
    int ticks = 0;
    AfterEachTick([&] {
        if (++ticks == 3) {
            ShowRunning = false;
        }
    });
    ScrollProfile();
    EXPECT_EQ(ShowFrames().size(), 3u);
    EXPECT_EQ(form1.Label2.Left(), 15360 - 300);
}

TEST_F(ScrollProfileTest, ShowsTheProfileOfTheCharacterOnAndStandsBelowItsName) {
    Begin(12000, 9000);
    SetOption(u"Yes");
    for (int k = 1; k < 9; ++k) {
        AdvanceCharacter();
    }
    ShowRunning = false;
    ScrollProfile();
    EXPECT_EQ(form1.Label2.Caption(), CharacterProfiles[8]);
    EXPECT_EQ(form1.Label2.Top(), (9000 - 3000) / 2 - 500 + 4000);
}

}  // namespace
