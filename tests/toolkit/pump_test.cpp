#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "test_form.h"

namespace {

using ::testing::ElementsAre;

class PumpTest : public ScriptedTest {
  protected:
    TestForm form;
    TestForm other;
};

TEST_F(PumpTest, LoadRunsDesignThenLoadAndStartsTimersHidden) {
    tk::Load(form);
    EXPECT_TRUE(form.Loaded());
    EXPECT_FALSE(form.Shown());
    EXPECT_THAT(form.calls, ElementsAre("Load"));
    EXPECT_EQ(form.Timer1.DueUs(), 100'000);
    tk::Load(form);  // a loaded form is not loaded again
    EXPECT_EQ(form.calls.size(), 1u);
}

TEST_F(PumpTest, TimerTicksFallOnIntervalsCountedFromTheLoad) {
    platform.SetStepUs(30'000);
    tk::Load(form);
    for (int i = 0; i < 12; ++i) {
        tk::DoEvents();  // clock: 30, 60, ... 360 ms
    }
    // Due at 100, 200, 300 ms: delivered by the first pump at or after each.
    EXPECT_THAT(form.calls, ElementsAre("Load", "Timer1 120000", "Timer1 210000", "Timer1 300000"));
}

TEST_F(PumpTest, ALatePumpDeliversOneTickNotABurst) {
    tk::Load(form);
    platform.SetStepUs(1'000'000);  // ten intervals pass between two pumps
    tk::DoEvents();
    tk::DoEvents();
    EXPECT_THAT(form.calls, ElementsAre("Load", "Timer1 1000000", "Timer1 2000000"));
}

TEST_F(PumpTest, DisabledTimerIsSilentAndReenablingRestartsTheCount) {
    platform.SetStepUs(50'000);
    tk::Load(form);
    form.Timer1.SetEnabled(false);
    for (int i = 0; i < 4; ++i)
        tk::DoEvents();  // 200 ms
    EXPECT_THAT(form.calls, ElementsAre("Load"));
    form.Timer1.SetEnabled(true);  // counts from 200 ms
    EXPECT_EQ(form.Timer1.DueUs(), 300'000);
}

TEST_F(PumpTest, APumpWaitsOnlyWhenItIsPolledAgainWithNothingDoneSinceTheLast) {
    platform.SetStepUs(1'000);  // the first tick is 100 pumps away
    tk::Show(form);
    const auto waits = [this] { return platform.Waits().size(); };
    tk::DoEvents();  // draws the form
    tk::DoEvents();  // nothing, but the last pump drew: returns at once, as between two steps
    EXPECT_EQ(waits(), 0u);
    tk::DoEvents();  // nothing twice in a row: a wait loop, which may wait
    EXPECT_EQ(waits(), 1u);

    // A caller that changes the model between pumps (a transition's steps) never waits.
    for (int step = 0; step < 3; ++step) {
        form.Label1.SetCaption(tk::Text(static_cast<std::size_t>(step + 1), u'x'));
        tk::DoEvents();
    }
    EXPECT_EQ(waits(), 1u);

    // After a delivered tick (the end of a scroll's wait), the next single pump returns at once.
    platform.SetStepUs(100'000);
    tk::DoEvents();
    ASSERT_THAT(form.calls, ::testing::Contains(::testing::StartsWith("Timer1")));
    platform.SetStepUs(1'000);
    const std::size_t before = waits();
    tk::DoEvents();
    EXPECT_EQ(waits(), before);
}

TEST_F(PumpTest, InputReachesOnlyAShownForm) {
    tk::Load(form);
    platform.AtPump(1, Key(form, 1));
    tk::DoEvents();
    tk::Show(form);
    platform.AtPump(2, Key(form, 2));
    tk::DoEvents();
    EXPECT_THAT(form.calls, ElementsAre("Load", "KeyDown 2"));
}

TEST_F(PumpTest, AModalFormKeepsInputFromTheOthers) {
    tk::Show(other);
    platform.AtPump(1, Key(other, 1));
    platform.AtPump(1, Key(form, 2));
    // The modal form unloads itself on its first tick.
    form.Timer1.OnTimer = [this] { tk::Unload(form); };
    tk::ShowModal(form);
    EXPECT_THAT(form.calls, ElementsAre("Load", "KeyDown 2", "QueryUnload 1"));
    // Its timer goes on ticking; only input is held back.
    EXPECT_THAT(other.calls, ElementsAre("Load", ::testing::StartsWith("Timer1")));
    EXPECT_FALSE(form.Loaded());
}

TEST_F(PumpTest, ModalShowReturnsOnlyAfterTheUnload) {
    form.Timer1.OnTimer = [this] { tk::Unload(form); };
    tk::ShowModal(form);
    EXPECT_FALSE(form.Loaded());
    EXPECT_GE(platform.NowUs(), 100'000);
}

TEST_F(PumpTest, UnloadAsksQueryUnloadWhichMayCancel) {
    tk::Show(form);
    form.cancel_unload = 1;
    tk::Unload(form);
    EXPECT_TRUE(form.Loaded());
    form.cancel_unload = 0;
    tk::Unload(form);
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.Timer1.DueUs(), -1);
    EXPECT_THAT(form.calls, ElementsAre("Load", "QueryUnload 1", "QueryUnload 1"));
}

TEST_F(PumpTest, ClosingFromOutsideIsAnUnloadWithItsQueryUnload) {
    // Shown, or loaded and hidden (a hidden window that another client destroys is gone too).
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        form.calls.clear();
        shown ? tk::Show(form) : tk::Load(form);
        tk::InputEvent close{tk::InputEvent::Kind::Close};
        close.form = &form;
        platform.AtPump(platform.Pumps() + 1, close);
        tk::DoEvents();
        EXPECT_FALSE(form.Loaded());
        EXPECT_THAT(form.calls, ElementsAre("Load", "QueryUnload 0"));
    }
}

TEST_F(PumpTest, ReloadingStartsFromTheDesignValues) {
    tk::Show(form);
    form.Label1.SetCaption(u"abc");
    form.Text1.SetText(u"typed");
    tk::Unload(form);
    tk::Load(form);
    EXPECT_EQ(form.Label1.Caption(), u"");
    EXPECT_EQ(form.Text1.Text(), u"");
}

TEST_F(PumpTest, OneFramePerPumpThatChangedSomething) {
    tk::Show(form);
    tk::DoEvents();  // the first frame of the new window
    tk::DoEvents();  // nothing changed
    form.Label1.SetLeft(10);
    form.Label1.SetTop(20);
    tk::DoEvents();
    form.Label1.SetLeft(10);  // the value it holds: no change
    tk::DoEvents();
    ASSERT_EQ(platform.Frames().size(), 2u);
    EXPECT_EQ(platform.Frames()[1]["Label1"].left, 10);
    EXPECT_EQ(platform.Frames()[1]["Label1"].top, 20);
}

// Records how long the pump asks the platform to wait when it has nothing to do.
class WaitRecorder : public tk::script::ScriptedBackend {
  public:
    void Wait(std::int64_t max_us) override { waits.push_back(max_us); }
    std::vector<std::int64_t> waits;
};

class PumpIdle : public ScriptedTestOn<WaitRecorder> {
  protected:
    TestForm form;
};

TEST_F(PumpIdle, WaitsNoLongerThanTheNextTickNorTheIdleBound) {
    platform.SetStepUs(1'000);
    form.interval = 1'000;  // further away than the idle bound
    tk::Load(form);
    tk::DoEvents();  // 1 ms: next tick at 1000 ms, so the bound holds
    for (int i = 0; i < 997; ++i)
        tk::DoEvents();
    tk::DoEvents();  // 999 ms: the tick is 1 ms away
    ASSERT_FALSE(platform.waits.empty());
    EXPECT_EQ(platform.waits.front(), tk::kIdleWaitMaxUs);
    EXPECT_EQ(platform.waits.back(), 1'000);
}

// A display that is not ready for the next frame until input has come in.
class SlowDisplay : public tk::script::ScriptedBackend {
  public:
    bool AwaitFrame() override {
        if (waits_left == 0) {
            return true;
        }
        --waits_left;
        if (input) {
            AtPump(Pumps(), *input);  // arrives while the frame waits
        }
        return false;
    }
    int waits_left = 0;
    std::optional<tk::InputEvent> input;
};

class PumpFrameWait : public ScriptedTestOn<SlowDisplay> {
  protected:
    TestForm form;
};

TEST_F(PumpFrameWait, InputThatComesWhileAFrameWaitsIsDeliveredBeforeTheFrame) {
    tk::Show(form);
    tk::DoEvents();
    form.calls.clear();
    form.Label1.SetLeft(100);
    platform.waits_left = 1;
    platform.input = Key(form, 7);
    const std::size_t frames_before = platform.Frames().size();
    tk::DoEvents();
    EXPECT_THAT(form.calls, ElementsAre("KeyDown 7"));
    // Still one frame for the pump, drawn after the input.
    ASSERT_EQ(platform.Frames().size(), frames_before + 1);
    EXPECT_EQ(platform.Frames().back()["Label1"].left, 100);
}

}  // namespace
