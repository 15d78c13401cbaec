#include "show/slide_in_transition.h"

#include <gtest/gtest.h>

#include <vector>

#include "transition_fixture.h"

namespace {

using SlideInTest = TransitionTest;

struct Phases {
    int slide_passes;
    float slide_first, slide_last;
    int push_passes;
    float push_first, push_last;
    float current_ends_at;
};

// The frames of one slide-in: the slide phase moves the new picture alone by 100 a pass, the
// push phase both pictures by 200, the current one from its first pass on.
void ExpectPhases(const std::vector<tk::script::FrameControl>& incoming,
                  const std::vector<tk::script::FrameControl>& current, float current_start,
                  const Phases& p) {
    ASSERT_EQ(incoming.size(), static_cast<std::size_t>(p.slide_passes + p.push_passes));
    for (int i = 0; i < p.slide_passes; ++i) {
        ASSERT_EQ(incoming[i].left, p.slide_first - 100.0f * static_cast<float>(i)) << i;
        ASSERT_EQ(current[i].left, current_start) << i;
    }
    for (int i = 0; i < p.push_passes; ++i) {
        const auto& frame = incoming[p.slide_passes + i];
        ASSERT_EQ(frame.left, p.push_first - 200.0f * static_cast<float>(i)) << i;
        ASSERT_EQ(current[p.slide_passes + i].left,
                  current_start - 200.0f * static_cast<float>(i + 1))
            << i;
    }
    if (p.slide_passes > 0) {
        EXPECT_EQ(incoming[p.slide_passes - 1].left, p.slide_last);
    }
    EXPECT_EQ(incoming.back().left, p.push_last);
    EXPECT_EQ(current.back().left, p.current_ends_at);
}

TEST_F(SlideInTest, SlidesThenPushes) {
    struct Case {
        float width, height;
        Phases phases;
    };
    const Case cases[] = {
        // 1024 x 768.
        {15360, 11520, {55, 15360, 9960, 23, 9960, 5560, 830}},
        // Narrower than the picture: the current picture's right edge is off the screen, so
        // no slide; the push starts at the right edge and goes down to its bound, -150.
        {4200, 3150, {0, 0, 0, 22, 4200, 0, -150 - 22 * 200}},
        // The right edge on the screen's edge: one slide pass, on the place it already has.
        {4500, 3375, {1, 4500, 4500, 23, 4500, 100, -4600}},
        // 1363 pixels: the halves of the bounds, 12472.5 and 7972.5, go to the even number.
        {20445, 15330, {80, 20445, 12545, 23, 12545, 8145, 7972.5f - 4600}},
        // 3840 x 2160: beyond the 16-bit range, and the slide goes as on any other screen.
        {57600, 32400, {266, 57600, 31100, 23, 31100, 26700, 21950}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Restart();
        Begin(c.width, c.height);
        const float current_start = form1.Image2.Left();
        SlideInTransition();
        const auto incoming = Frames("Image3");
        EXPECT_EQ(Passes(), c.phases.slide_passes + c.phases.push_passes);
        ExpectPhases(incoming, Frames("Image2"), current_start, c.phases);
        for (const auto& frame : incoming) {
            ASSERT_TRUE(frame.visible);
            ASSERT_FALSE(frame.stretch);
            ASSERT_EQ(frame.width, 4500);
            ASSERT_EQ(frame.height, 3000);
            ASSERT_EQ(frame.top, (c.height - 3000) / 2);
            ASSERT_EQ(frame.picture, form1.Image1(2).Picture().Name());
        }
        // The advance puts the new picture in the middle and hides the incoming one.
        EXPECT_EQ(form1.Image2.Left(), (c.width - 4500) / 2);
        EXPECT_EQ(form1.Image2.Picture(), form1.Image1(2).Picture());
        EXPECT_FALSE(form1.Image3.Visible());
        EXPECT_EQ(CurrentIndex, 1);
    }
}

TEST_F(SlideInTest, TheSlideBoundRoundsItsHalfToEven) {
    // The current picture's right edge at 12472.5: the slide's last pass writes 12472; rounding
    // the half up would stop it at 12572.
    Begin(20472, 15354);
    form1.Image2.SetLeft(7972.5f);
    SlideInTransition();
    const auto incoming = Frames("Image3");
    ASSERT_GE(incoming.size(), 81u);
    EXPECT_EQ(incoming[80].left, 12472);
    // The push starts from there, its bound (20472 - 4500) / 2 = 7986.
    EXPECT_EQ(incoming.back().left, 12472 - 22 * 200);
    EXPECT_EQ(incoming.size(), 81u + 23u);
}

TEST_F(SlideInTest, KeepsAHalfTwipTop) {
    Begin(15360, 11505);
    SlideInTransition();
    const auto incoming = Frames("Image3");
    ASSERT_FALSE(incoming.empty());
    EXPECT_EQ(incoming.front().top, 4252.5f);
}

TEST_F(SlideInTest, RunsBothPhasesToTheirEndInAStoppedShow) {
    Begin();
    ShowRunning = false;
    SlideInTransition();
    EXPECT_EQ(Passes(), 55 + 23);
    EXPECT_EQ(CurrentIndex, 1);
}

}  // namespace
