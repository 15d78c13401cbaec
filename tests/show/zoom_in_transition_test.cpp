/*
 * Runs the zoom-in transition on a started show and checks the frames it presents pass by pass.
 * Begin puts row 0 on and resets the frame and pump counts, so what is counted afterwards belongs
 * to the transition alone. The transition ends by advancing the character, which is why the tests
 * also look at the indexes and at Image2 and Image3 afterwards.
 */
#include "show/zoom_in_transition.h"

#include <gtest/gtest.h>

#include <vector>

#include "transition_fixture.h"

namespace {

using ZoomInTest = TransitionTest;

TEST_F(ZoomInTest, GrowsInSevenPassesFromAThirdToTheFullSizeCentredOnTheScreen) {
    Begin();
    ZoomInTransition();
    ASSERT_EQ(Passes(), 7);
    const auto frames = Frames("Image3");
    ASSERT_EQ(frames.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const float width = 1500.0f + 500.0f * static_cast<float>(i);
        // The division is done in double and then narrowed, so the exact comparison below needs
        // the same order here.
        const float height = static_cast<float>(width / 1.5);
        EXPECT_TRUE(frames[i].visible);
        EXPECT_TRUE(frames[i].stretch);
        EXPECT_EQ(frames[i].width, width);
        EXPECT_EQ(frames[i].height, height);
        EXPECT_EQ(frames[i].left, (15360 - width) / 2);
        EXPECT_EQ(frames[i].top, (11520 - height) / 2);
        EXPECT_EQ(frames[i].picture, form1.Image1(2).Picture().Name());
    }
    // The first pass is 1500 wide, so 1500 / 1.5 = 1000 high, at (15360 - 1500) / 2 = 6930 and
    // (11520 - 1000) / 2 = 5260.
    EXPECT_EQ(frames.front().height, 1000);
    EXPECT_EQ(frames.front().left, 6930);
    EXPECT_EQ(frames.front().top, 5260);
    EXPECT_EQ(frames.back().height, 3000);
    EXPECT_EQ(frames.back().left, 5430);
    EXPECT_EQ(frames.back().top, 4260);
    // The current picture stays put behind it; afterwards the new one is current.
    for (const auto& image2 : Frames("Image2")) {
        EXPECT_EQ(image2.left, 5430);
        EXPECT_EQ(image2.picture, form1.Image1(1).Picture().Name());
    }
    EXPECT_EQ(CurrentIndex, 1);
    EXPECT_FALSE(form1.Image3.Visible());
    EXPECT_EQ(form1.Image2.Picture(), form1.Image1(2).Picture());
}

// A control that keeps the first width it is given its own way.
class RoundingImage : public tk::Image {
  public:
    using tk::Image::Image;
    void SetWidth(float value) override {
        tk::Image::SetWidth(value == 1500 ? 1505 : value);
        // Records the width the control reports, not the one it was asked for.
        widths.push_back(Width());
    }
    std::vector<float> widths;
};

class Stage : public tk::Form {
  public:
    Stage() : tk::Form("Stage") {}
    RoundingImage Image3{*this, "Image3"};

  protected:
    void Design() override {}
};

TEST_F(ZoomInTest, WorksFromTheWidthTheControlReports) {
    Begin();
    Stage stage;
    ZoomInTransition(stage.Image3);
    EXPECT_EQ(Passes(), 6);
    // The opening write of 1500 is reported as 1505, and the passes count on from there. They draw
    // 1505 to 4005, as 4505 would be past 4500: six passes, not seven.
    EXPECT_EQ(stage.Image3.widths, (std::vector<float>{1505, 1505, 2005, 2505, 3005, 3505, 4005}));
    EXPECT_EQ(stage.Image3.Height(), static_cast<float>(4005 / 1.5));
    EXPECT_EQ(stage.Image3.Left(), (15360 - 4005) / 2.0f);
}

TEST_F(ZoomInTest, TakesThePictureOfTheNextRowAndIgnoresAStoppedShow) {
    Begin();
    SetOption(u"Yes");
    while (NextIndex != 8) {
        AdvanceCharacter();
    }
    platform.ClearFrames();
    ShowRunning = false;
    ZoomInTransition();
    const auto frames = Frames("Image3");
    ASSERT_EQ(frames.size(), 7u);
    // Rows count from 0 and the pictures from 1, so row 8 shows Image1(9).
    EXPECT_EQ(frames.back().picture, form1.Image1(9).Picture().Name());
    EXPECT_EQ(CurrentIndex, 8);
    EXPECT_EQ(NextIndex, 0);
}

}  // namespace
