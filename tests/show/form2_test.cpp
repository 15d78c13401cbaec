/*
 * Runs the splash form modally on a scripted platform and checks where it stands, how long it
 * stays and what its first frame draws. The screen and any input are scripted before
 * tk::ShowModal, because that call comes back only once the form has unloaded itself. Position,
 * clock, log and recorded frames are read afterwards, when the form is already gone.
 */
#include "show/form2.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/program_pictures.h"
#include "show_fixture.h"
#include "toolkit/input_event.h"

namespace {

using SplashTest = ShowTest;

TEST_F(SplashTest, StandsCentredWithFractionsKept) {
    struct Case {
        float width, height, left, top;
    };
    // Each place is half the difference between screen and form: (9600 - 6480) / 2 = 1560 and
    // (7200 - 495) / 2 = 3352.5, whose half must not be rounded away.
    const Case cases[] = {
        {9600, 7200, 1560, 3352.5f},
        {15360, 11520, 4440, 5512.5f},
        // Narrower than the strip: it overhangs both side edges by the same amount.
        {4800, 3600, -840, 1552.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Restart();
        platform.SetScreen(c.width, c.height);
        tk::ShowModal(form2);
        EXPECT_EQ(form2.Left(), c.left);
        EXPECT_EQ(form2.Top(), c.top);
        EXPECT_EQ(form2.Width(), 6480);
        EXPECT_EQ(form2.Height(), 495);
        EXPECT_EQ(c.width - (form2.Left() + form2.Width()), form2.Left());
    }
}

TEST_F(SplashTest, UnloadsItselfTwoSecondsAfterItsLoadWhateverTheUserDoes) {
    platform.SetScreen(9600, 7200);
    tk::Load(form1);
    InitCharacters();
    // Keys, buttons and moves, at the splash and at the hidden show window.
    for (int pump = 1; pump < 100; pump += 7) {
        // Pumps 1, 8 and so on up to 99 get input. At about 16.7 ms a pump the last falls near
        // 1650 ms, before the form is due to go.
        for (tk::Form* form : {static_cast<tk::Form*>(&form2), static_cast<tk::Form*>(&form1)}) {
            tk::InputEvent key{tk::InputEvent::Kind::KeyDown};
            key.form = form;
            key.key_code = 27;
            platform.AtPump(pump, key);
            tk::InputEvent press{tk::InputEvent::Kind::MouseDown};
            press.form = form;
            press.button = 1;
            platform.AtPump(pump, press);
            tk::InputEvent move{tk::InputEvent::Kind::MouseMove};
            move.form = form;
            move.x = static_cast<float>(pump * 150);
            move.y = static_cast<float>(pump * 90);
            platform.AtPump(pump, move);
        }
    }
    const std::int64_t loaded_at = platform.NowUs();
    ASSERT_NO_THROW(tk::ShowModal(form2));
    EXPECT_TRUE(ShowRunning);
    // form1 is loaded but not shown, so events aimed at it must not mark the mouse as seen.
    EXPECT_FALSE(form1.MouseSeen);
    EXPECT_FALSE(form2.Loaded());
    // Gone at the first pump at or past 2000 ms, not before.
    const std::int64_t shown_for = platform.NowUs() - loaded_at;
    EXPECT_GE(shown_for, 2'000'000);
    EXPECT_LT(shown_for, 2'000'000 + 16'667);
    const auto& log = platform.Log();
    // One load and one unload show that no input closed the splash a second time or brought it
    // back.
    EXPECT_EQ(std::count(log.begin(), log.end(), "unload Form2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "load Form2"), 1);
}

TEST_F(SplashTest, ShowsTheIconAndTheTitle) {
    platform.SetScreen(9600, 7200);
    tk::ShowModal(form2);
    const auto& frames = platform.Frames();
    ASSERT_FALSE(frames.empty());
    const auto& first = frames.front();
    EXPECT_EQ(first.form, "Form2");
    EXPECT_EQ(first["Label1"].caption, u"Starwick Screen Saver");
    EXPECT_EQ(first["Image1"].picture, ProgramIcon().Name());
    // The icon fills its control at its natural size.
    EXPECT_EQ(first["Image1"].width, 480);
    EXPECT_EQ(first["Image1"].height, 480);
    EXPECT_EQ(form2.BackColor(), (tk::Color{255, 192, 255}));
}

}  // namespace
