#include "show/form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/program_pictures.h"
#include "show/show_state.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/script/scripted_backend.h"

namespace {

using tk::InputEvent;
using tk::script::ProcessEnded;

class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        tk::ResetForms();
        tk::SetPlatform(&platform);
        tk::Load(form1);
        // Set by hand because InitCharacters is not called here; AnyKeyOrButtonEnds needs it true
        // to see it become false.
        ShowRunning = true;
        tk::Show(form1);
        tk::DoEvents();
    }
    void TearDown() override {
        tk::ResetForms();
        // The back end is a member of the fixture and dies with it, so the global pointer must not
        // outlive the test.
        tk::SetPlatform(nullptr);
    }

    static InputEvent Move(float x, float y) {
        InputEvent e{InputEvent::Kind::MouseMove};
        e.form = &form1;
        e.x = x;
        e.y = y;
        return e;
    }

    // Delivers one event; true when it ended the program.
    bool Ends(const InputEvent& e) {
        // Pumps are numbered by a running count and SetUp has already used some, so the event is
        // booked relative to the current count.
        platform.AtPump(platform.Pumps() + 1, e);
        try {
            tk::DoEvents();
        } catch (const ProcessEnded& ended) {
            // A wrong status fails the test, but the run still counts as ended.
            EXPECT_EQ(ended.status, 0);
            return true;
        }
        return false;
    }

    // Lives through a TearDown and SetUp made inside one test, so its pump count carries on across
    // such restarts.
    tk::script::ScriptedBackend platform;
};

// The colour, the pictures, the pacing and the placement are seen where they act: the real
// window's pixels, the advance, the scroll and the transitions. What is left is what only the
// loaded window shows.
TEST_F(Form1Test, CoversTheScreenWithThePicturesBehindTheLabels) {
    EXPECT_EQ(form1.Width(), tk::Screen::Width());
    EXPECT_EQ(form1.Height(), tk::Screen::Height());
    EXPECT_FALSE(form1.ShowInTaskbar());
    std::vector<std::string> order;
    for (const tk::Control* c : form1.Controls()) {
        order.push_back(c->FullName());
    }
    // Back to front: the incoming picture over the current one, the texts over both.
    EXPECT_THAT(order, ::testing::ElementsAre("Image1(1)", "Image1(2)", "Image1(3)", "Image1(4)",
                                              "Image1(5)", "Image1(6)", "Image1(7)", "Image1(8)",
                                              "Image1(9)", "Image2", "Image3", "Label1", "Label2",
                                              "Label3", "Timer1"));
    // The nine holders of the pictures are never drawn.
    ASSERT_FALSE(platform.Frames().empty());
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(platform.Frames().back()[form1.Image1(k).FullName()].visible) << k;
    }
    // Drawn in the Japanese faces, which the back ends map to what is installed.
    struct Face {
        const tk::Label& label;
        const char16_t* face;
    };
    for (const Face& f :
         {Face{form1.Label1, u"ＭＳ Ｐゴシック"}, Face{form1.Label2, u"ＭＳ Ｐゴシック"},
          Face{form1.Label3, u"ＭＳ Ｐ明朝"}}) {
        SCOPED_TRACE(f.label.Name());
        EXPECT_EQ(f.label.Font().face, f.face);
        EXPECT_EQ(f.label.Font().charset, 128);
    }
}

TEST_F(Form1Test, AnyKeyOrButtonEnds) {
    for (auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::MouseDown}) {
        // The event before has ended the show, so the next kind needs a freshly loaded form.
        TearDown();
        SetUp();
        InputEvent e{kind};
        e.form = &form1;
        e.key_code = 16;  // shift alone counts
        e.button = 2;
        EXPECT_TRUE(Ends(e));
        EXPECT_FALSE(ShowRunning);
    }
}

// Halves go to the even neighbour: 100.5 becomes 100 and 101.5 becomes 102. Rounding up would give
// 101 for the first, and cutting off would give 101 for the second.
TEST_F(Form1Test, TheFirstMoveOnlyRecordsItsRoundedPosition) {
    EXPECT_FALSE(Ends(Move(100.5f, 101.5f)));
    EXPECT_TRUE(form1.MouseSeen);
    EXPECT_EQ(form1.LastMouseX, 100);
    EXPECT_EQ(form1.LastMouseY, 102);
}

TEST_F(Form1Test, AMoveEndsOnlyWhenBothCoordinatesDifferFromTheFirst) {
    EXPECT_FALSE(Ends(Move(3000, 2000)));
    EXPECT_FALSE(Ends(Move(3300, 2000)));
    // Both coordinates differ from the move before, (3300, 2000), but x is back at the recorded
    // 3000, so the show goes on.
    EXPECT_FALSE(Ends(Move(3000, 2400)));
    EXPECT_TRUE(form1.Loaded());
    // Compared with the first position, not the move before: now both differ.
    EXPECT_TRUE(Ends(Move(3300, 2400)));
}

TEST_F(Form1Test, MovesEndingTheShow) {
    struct Case {
        float first_x, first_y, x, y;
        bool ends;
    };
    // The first case moves by 15 units, one pixel, each way, and that is enough: there is no
    // tolerance. In the fourth only y changes, so even at large coordinates an unchanged x must
    // still compare equal.
    const Case cases[] = {
        {3000, 2000, 3015, 2015, true},
        {100, 500, 100.5f, 501, true},   // exact on the float: 100.5 differs from 100
        {100.5f, 500, 100, 501, false},  // 100.5 was recorded as 100
        // Past pixel 2,184 the recorded position goes on beyond 16 bits.
        {57585, 32385, 57585, 32400, false},
        {57585, 32385, 57600, 32400, true},
    };
    for (const Case& c : cases) {
        // The recorded position stays with the loaded form; without a restart a case would be
        // compared with the first move of the case before.
        TearDown();
        SetUp();
        SCOPED_TRACE(c.x);
        EXPECT_FALSE(Ends(Move(c.first_x, c.first_y)));
        EXPECT_EQ(Ends(Move(c.x, c.y)), c.ends);
    }
}

TEST_F(Form1Test, EndprogStopsTheTimerAndShowsThePointerBeforeTheUnload) {
    EXPECT_EQ(tk::CursorDisplayCount(), -1);
    EXPECT_FALSE(platform.PointerVisible());
    // Both start values are the opposite of what is expected, so the test fails if no exception
    // comes.
    bool timer_enabled_at_unload = true;
    int count_at_unload = 0;
    // The lambda is called on the spot; AtPump receives the finished event, not a callback.
    platform.AtPump(platform.Pumps() + 1, [] {
        InputEvent e{InputEvent::Kind::KeyDown};
        e.form = &form1;
        return e;
    }());
    try {
        tk::DoEvents();
    } catch (const ProcessEnded&) {
        // Read in the handler, before TearDown resets the forms, so these are the values at the
        // moment the process would have ended.
        timer_enabled_at_unload = form1.Timer1.Enabled();
        count_at_unload = tk::CursorDisplayCount();
    }
    EXPECT_FALSE(timer_enabled_at_unload);
    EXPECT_EQ(count_at_unload, 0);  // back where it began
    EXPECT_TRUE(platform.PointerVisible());
}

TEST_F(Form1Test, ClosingTheWindowFromOutsideEndsTheProcess) {
    InputEvent close{InputEvent::Kind::Close};
    close.form = &form1;
    EXPECT_TRUE(Ends(close));
}

TEST_F(Form1Test, AHiddenShowWindowGetsNoInput) {
    // Undoes the shown form from SetUp. TearDown also clears the platform, so it is set again
    // before the load.
    TearDown();
    tk::ResetForms();
    tk::SetPlatform(&platform);
    tk::Load(form1);  // loaded, not shown: the splash is up
    InputEvent key{InputEvent::Kind::KeyDown};
    key.form = &form1;
    EXPECT_FALSE(Ends(key));
    EXPECT_TRUE(form1.Loaded());
}

}  // namespace
