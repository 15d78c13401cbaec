/*
 * Checks the transition that shrinks the incoming picture from the screen's width until it is no
 * wider than its own size, then advances. Begin clears earlier frames and notes the pump count, so
 * the frames of Image3 and Passes() cover the transition alone. The tests compare those frames,
 * and the state left in form1, with sizes worked out by hand.
 */
#include "show/zoom_out_transition.h"

#include <gtest/gtest.h>

#include <vector>

#include "transition_fixture.h"

namespace {

using ZoomOutTest = TransitionTest;

TEST_F(ZoomOutTest, ShrinksByHalfAgainAPassWhileWiderThanThePicture) {
    struct Case {
        float screen;
        std::vector<float> widths_drawn;
        float width_that_ends;
    };
    // A pass runs only while the width is above 4500; it draws that width, then divides it by 1.5.
    // From 12000 it draws 12000, 8000 and 5333.333, and 3555.556 ends the loop. At exactly 4500 no
    // pass runs.
    const Case cases[] = {
        {4500, {}, 4500},
        {3000, {}, 3000},
        {6750, {6750}, 4500},
        {12000, {12000, 8000, 5333.333f}, 3555.556f},
        {15360, {15360, 10240, 6826.667f, 4551.111f}, 3034.074f},
        // Nothing here is held in 16 bits.
        {57600, {57600, 38400, 25600, 17066.667f, 11377.778f, 7585.185f, 5056.790f}, 3371.194f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Restart();
        Begin(c.screen, c.screen * 0.75f);
        ZoomOutTransition();
        const auto frames = Frames("Image3");
        EXPECT_EQ(Passes(), static_cast<int>(c.widths_drawn.size()));
        ASSERT_EQ(frames.size(), c.widths_drawn.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(frames[i].visible);
            EXPECT_TRUE(frames[i].stretch);
            EXPECT_FLOAT_EQ(frames[i].width, c.widths_drawn[i]);
            EXPECT_EQ(frames[i].picture, form1.Image1(2).Picture().Name());
        }
        // The last width set is never drawn: the advance hides the picture first.
        EXPECT_NEAR(form1.Image3.Width(), c.width_that_ends, 0.001);
        EXPECT_FALSE(form1.Image3.Visible());
        EXPECT_EQ(CurrentIndex, 1);
    }
}

TEST_F(ZoomOutTest, FramesOn800By600) {
    struct Row {
        float width, height, left, top;
    };
    // The height is two thirds of the width and the picture stays centred: at width 8000, left is
    // (12000 - 8000) / 2 = 2000 and top is (9000 - 5333.333) / 2 = 1833.333.
    const Row expected[] = {
        {12000, 8000, 0, 500},
        {8000, 5333.333f, 2000, 1833.333f},
        {5333.333f, 3555.556f, 3333.333f, 2722.222f},
    };
    Begin(12000, 9000);
    ZoomOutTransition();
    const auto frames = Frames("Image3");
    ASSERT_EQ(frames.size(), std::size(expected));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(frames[i].width, expected[i].width);
        EXPECT_FLOAT_EQ(frames[i].height, expected[i].height);
        EXPECT_FLOAT_EQ(frames[i].left, expected[i].left);
        EXPECT_FLOAT_EQ(frames[i].top, expected[i].top);
    }
}

TEST_F(ZoomOutTest, OnAWideScreenTheFirstFrameOverhangsTopAndBottom) {
    Begin(28800, 16200);
    ZoomOutTransition();
    const auto frames = Frames("Image3");
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].width, 28800);
    // 28800 * 2 / 3 = 19200 is more than the screen's 16200, so the top comes out as (16200 -
    // 19200) / 2 = -1500.
    EXPECT_EQ(frames[0].height, 19200);
    EXPECT_EQ(frames[0].left, 0);
    EXPECT_EQ(frames[0].top, -1500);
}

TEST_F(ZoomOutTest, AStoppedShowEndsTheShrinkingAtTheNextTestAndStillAdvances) {
    // Stopped before the first test: no pass at all.
    Begin();
    ShowRunning = false;
    ZoomOutTransition();
    EXPECT_EQ(Passes(), 0);
    EXPECT_EQ(CurrentIndex, 1);
    EXPECT_FALSE(form1.Image3.Visible());

    // Stopped during the first pass's events: that pass is drawn, no other.
    Restart();
    platform.SetStepUs(100'000);  // a tick in every pump
    Begin();
    // Set after Restart, whose TearDown puts the original timer handler back.
    AfterEachTick([] { ShowRunning = false; });
    ZoomOutTransition();
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(ShowFrames().size(), 1u);
    // The pass still shrinks once after its events: 15360 / 1.5 = 10240.
    EXPECT_FLOAT_EQ(form1.Image3.Width(), 10240);
    EXPECT_EQ(CurrentIndex, 1);
}

}  // namespace
