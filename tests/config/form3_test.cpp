#include "config/form3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/saver_main.h"
#include "store/settings_store.h"
#include "tests/support/temp_dir.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/script/scripted_backend.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using tk::script::ProcessEnded;

// Joining the macro to an empty u literal makes the whole string UTF-16, so the macro has to
// expand to a string literal.
constexpr char16_t kCode[] = u"" SSW_ACCESS_CODE;
const std::string kCodeUtf8 = SSW_ACCESS_CODE;

// An odd frame, so that centring has a half twip to keep.
constexpr tk::SizeF kFrame{91, 331};
constexpr float kScreenWidth = 15360;
constexpr float kScreenHeight = 11520;
constexpr int kPumpLimit = 200;

// The same digits as a reader sees them, from the full-width block (U+FF10 to U+FF19).
tk::Text FullWidth(const tk::Text& digits) {
    tk::Text wide;
    for (char16_t c : digits) {
        // '3' becomes U+FF13. Only digits map sensibly, as the offset is taken from '0'.
        wide += static_cast<char16_t>(c - u'0' + u'\uFF10');
    }
    return wide;
}

class Form3Test : public ::testing::Test {
  protected:
    void SetUp() override {
        config_.emplace("ssw-form3", "XDG_CONFIG_HOME");
        tk::ResetForms();
        tk::SetPlatform(&platform);
        platform.SetScreen(kScreenWidth, kScreenHeight);
        platform.SetFrameSize(kFrame);
        platform.StopAfterPumps(kPumpLimit);
        store::SetWriteObserver([this](auto, auto, std::u16string_view key, auto value) {
            writes.push_back(tk::ToUtf8(key) + "=" + tk::ToUtf8(value));
        });
    }
    void TearDown() override {
        store::SetWriteObserver({});
        tk::ResetForms();
        tk::SetPlatform(nullptr);
        config_.reset();
    }

    // Puts a value in the store as an earlier run would have left it.
    void Stored(const char16_t* key, const tk::Text& value) {
        store::SaveSetting(store::kApplication, store::kSection, key, value);
        // The observer saw the seeding write too; dropping it leaves only what the dialog writes.
        writes.clear();
    }
    static tk::Text Get(const char16_t* key) {
        return store::GetSetting(store::kApplication, store::kSection, key);
    }

    void Open() {
        tk::Show(form3);
        tk::DoEvents();
    }
    // The user's input, delivered by the next pump as the real back end would queue it.
    void Deliver(tk::InputEvent e) {
        // Every event goes to the one form, so callers fill in only the control. Pumps() + 1 is
        // the pump that the DoEvents below runs, so the handlers have finished when this returns.
        e.form = &form3;
        platform.AtPump(platform.Pumps() + 1, e);
        tk::DoEvents();
    }
    void Edit(const tk::Text& text) {
        tk::InputEvent e{tk::InputEvent::Kind::TextEdited};
        e.control = &form3.Text1;
        // The event carries the whole new content of the box, not the keys typed.
        e.text = text;
        Deliver(e);
    }
    void Toggle() {
        tk::InputEvent e{tk::InputEvent::Kind::CheckToggled};
        e.control = &form3.Check1;
        Deliver(e);
    }
    // Input that should end the process; returns its status, or nullopt when it went on.
    std::optional<int> Ending(tk::InputEvent e) {
        // ProcessEnded comes up through DoEvents; any other exception passes on and fails the
        // test.
        try {
            Deliver(std::move(e));
        } catch (const ProcessEnded& ended) {
            return ended.status;
        }
        return std::nullopt;
    }
    std::optional<int> PressOk() {
        tk::InputEvent e{tk::InputEvent::Kind::ButtonPressed};
        e.control = &form3.Command1;
        return Ending(e);
    }

    tk::script::ScriptedBackend platform;
    // Each entry is key=value with the key spelled as the writer gave it, which tells the writes
    // made on a change of the text (Keyword) from the OK button's (KeyWord).
    std::vector<std::string> writes;

  private:
    std::optional<test_support::TempDir> config_;
};

// The focus chain, the button's keys and the boxes' places on the real widgets are in
// form3_widgets_test; the caption in the title bar in the end-to-end test.
TEST_F(Form3Test, OpensAsAFixedToolWindowWithTheLabelsInThePlatformsFont) {
    Open();
    EXPECT_EQ(form3.Caption(), u"Starwick ScreenSaver");
    EXPECT_EQ(form3.BorderStyle(), tk::Form::kBorderFixedToolWindow);
    EXPECT_FALSE(form3.ControlBox());
    EXPECT_FALSE(form3.MinButton());
    EXPECT_FALSE(form3.MaxButton());
    EXPECT_FALSE(form3.ShowInTaskbar());
    EXPECT_FALSE(form3.Icon().IsNull());
    // The frame lies outside the client area.
    EXPECT_EQ(form3.ScaleWidth(), 2760);
    EXPECT_EQ(form3.ScaleHeight(), 1860);
    EXPECT_EQ(form3.Width(), 2760 + kFrame.width);
    EXPECT_EQ(form3.Height(), 1860 + kFrame.height);

    ASSERT_FALSE(platform.Frames().empty());
    const tk::script::Frame& frame = platform.Frames().back();
    EXPECT_EQ(frame["Label1"].caption, u"Starwick Screen Saver Setting");
    EXPECT_EQ(frame["Label2"].caption, u"KeyWord");
    EXPECT_EQ(frame["Check1"].caption, u"More Characters");
    EXPECT_EQ(form3.Command1.Caption(), u"OK");
    // The title runs 15 twips past the client area's right edge, where the window cuts it off.
    EXPECT_EQ(frame["Label1"].left + frame["Label1"].width - form3.ScaleWidth(), 15);
    EXPECT_EQ(form3.Label1.Alignment(), tk::Label::kCenter);
    EXPECT_EQ(form3.Label1.Font(), tk::Font{});
    EXPECT_EQ(form3.Label2.Font(), tk::Font{});
}

// The six ways the stored state can open the dialog, with the variants that the rows lump
// together ("empty or never written", "anything else").
TEST_F(Form3Test, OpeningShowsTheStoredStateAndWritesItBackInOrder) {
    const tk::Text code = kCode;
    const std::string keyword = "Keyword=" + kCodeUtf8;
    struct Row {
        const char* what;
        std::optional<tk::Text> keyword;  // nullopt: never written
        std::optional<tk::Text> option;
        bool ticked;
        bool available;
        std::vector<std::string> writes;
    };
    const Row rows[] = {
        {"code, Yes", code, u"Yes", true, true, {keyword, "Rocco=Yes"}},
        {"code, No", code, u"No", false, true, {keyword}},
        {"code, never", code, std::nullopt, false, true, {keyword}},
        {"other, Yes", u"hello", u"Yes", true, false, {"Keyword=hello", "Rocco=Yes"}},
        {"other, yes", u"hello", u"yes", false, false, {"Keyword=hello"}},
        {"other, Yes and a blank", u"hello", u"Yes ", false, false, {"Keyword=hello"}},
        {"empty, Yes", u"", u"Yes", true, false, {"Rocco=Yes"}},
        {"never, Yes", std::nullopt, u"Yes", true, false, {"Rocco=Yes"}},
        {"empty, No", u"", u"No", false, false, {}},
        {"never, never", std::nullopt, std::nullopt, false, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        if (row.keyword) {
            Stored(u"KeyWord", *row.keyword);
        }
        if (row.option) {
            Stored(u"Rocco", *row.option);
        }
        Open();
        EXPECT_EQ(form3.Text1.Text(), row.keyword.value_or(u""));
        EXPECT_EQ(form3.Check1.Value(), row.ticked ? 1 : 0);
        EXPECT_EQ(form3.Check1.Enabled(), row.available);
        EXPECT_THAT(writes, ElementsAreArray(row.writes));
        // What was written is what was read.
        EXPECT_EQ(Get(u"KeyWord"), row.keyword.value_or(u""));
        EXPECT_EQ(Get(u"Rocco"), row.option.value_or(u""));
        // Centred on the outer size, 2851 x 2191, the half twip kept.
        EXPECT_EQ(form3.Left(), 6254.5f);
        EXPECT_EQ(form3.Top(), 4664.5f);
        ASSERT_FALSE(platform.Frames().empty());
        EXPECT_EQ(platform.Frames().back()["Text1"].caption, row.keyword.value_or(u""));
    }
}

TEST_F(Form3Test, TypingTheCodeWritesEachPrefixAndOnlyTheLastDigitOpensTheOption) {
    Open();
    const tk::Text code = kCode;
    std::vector<std::string> expected;
    for (std::size_t n = 1; n <= code.size(); ++n) {
        Edit(code.substr(0, n));
        expected.push_back("Keyword=" + kCodeUtf8.substr(0, n));
        EXPECT_EQ(form3.Check1.Enabled(), n == code.size()) << n << " digits";
    }
    EXPECT_THAT(writes, ElementsAreArray(expected));
    // Written as Keyword and read back as KeyWord: the store takes the two spellings for the same
    // setting.
    EXPECT_EQ(Get(u"KeyWord"), code);
}

TEST_F(Form3Test, PastingTheCodeIsOneChange) {
    Open();
    Edit(kCode);
    EXPECT_THAT(writes, ElementsAre("Keyword=" + kCodeUtf8));
    EXPECT_TRUE(form3.Check1.Enabled());
}

TEST_F(Form3Test, TickingAndClearingAreStoredAtOnce) {
    Open();
    Edit(kCode);
    writes.clear();
    Toggle();
    EXPECT_EQ(form3.Check1.Value(), 1);
    EXPECT_THAT(writes, ElementsAre("Rocco=Yes"));
    EXPECT_EQ(Get(u"Rocco"), u"Yes");
    Toggle();
    EXPECT_EQ(form3.Check1.Value(), 0);
    EXPECT_THAT(writes, ElementsAre("Rocco=Yes", "Rocco=No"));
    EXPECT_EQ(Get(u"Rocco"), u"No");
}

// Anything but the exact code closes the option again, and leaves the tick and the stored
// option alone; the user can no longer change them.
TEST_F(Form3Test, NearMissesCloseTheOptionButKeepTheTick) {
    const tk::Text code = kCode;
    // One digit too many, one too few, a blank on either side, other characters for the same
    // digits, and nothing at all: the comparison must neither trim nor fold digits.
    const tk::Text misses[] = {
        code + u"0", code.substr(0, code.size() - 1), u" " + code, code + u" ", FullWidth(code),
        u"",
    };
    for (const tk::Text& miss : misses) {
        SCOPED_TRACE(tk::ToUtf8(miss));
        TearDown();
        SetUp();
        Open();
        // The check box refuses input without the code, so each round has to open the option
        // before it can tick it.
        Edit(code);
        Toggle();
        writes.clear();
        Edit(miss);
        EXPECT_FALSE(form3.Check1.Enabled());
        EXPECT_EQ(form3.Check1.Value(), 1);
        Toggle();  // refused while unavailable
        EXPECT_EQ(form3.Check1.Value(), 1);
        EXPECT_THAT(writes, ElementsAre("Keyword=" + tk::ToUtf8(miss)));
        EXPECT_EQ(Get(u"Rocco"), u"Yes");
        EXPECT_EQ(Get(u"KeyWord"), miss);
    }
}

TEST_F(Form3Test, OkWithTheCodeWritesItOnceMoreAndEndsTheProgram) {
    Open();
    Edit(kCode);
    EXPECT_EQ(PressOk(), 0);
    EXPECT_THAT(writes, ElementsAre("Keyword=" + kCodeUtf8, "KeyWord=" + kCodeUtf8));
}

TEST_F(Form3Test, OkWithoutTheCodeWritesNothingAndEndsTheProgram) {
    Open();
    Edit(u"4295381");
    writes.clear();
    EXPECT_EQ(PressOk(), 0);
    EXPECT_THAT(writes, IsEmpty());
    // The edit stored this text at once, so it is still there although OK wrote nothing.
    EXPECT_EQ(Get(u"KeyWord"), u"4295381");
}

TEST_F(Form3Test, ClosingTheWindowFromOutsideEndsTheProgram) {
    Open();
    EXPECT_EQ(Ending(tk::InputEvent{tk::InputEvent::Kind::Close}), 0);
    EXPECT_THAT(writes, IsEmpty());
}

TEST_F(Form3Test, DeletingTheKeywordStoresEmptyTextAndTheNextOpeningChangesNothing) {
    Stored(u"KeyWord", u"hello");
    Open();
    writes.clear();
    Edit(u"");
    EXPECT_THAT(writes, ElementsAre("Keyword="));
    EXPECT_EQ(Get(u"KeyWord"), u"");

    // Stands for a new run: the form starts afresh, while the store in the same directory keeps
    // the empty keyword.
    tk::ResetForms();
    writes.clear();
    int changes = 0;
    const auto change = form3.Text1.OnChange;
    form3.Text1.OnChange = [&] {
        ++changes;
        change();
    };
    Open();
    // The form outlives this test and the wrapper refers to its locals, so the original handler
    // goes back before they are gone.
    form3.Text1.OnChange = change;
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(writes, IsEmpty());
    EXPECT_EQ(form3.Text1.Text(), u"");
}

TEST_F(Form3Test, TheDialogSwitchShowsItModallyUntilItEndsTheProgram) {
    Stored(u"KeyWord", kCode);
    platform.SetCommandLine(u"/c:1234");
    // Queued beforehand, because SaverMain runs the pumps itself and leaves no chance to call
    // Deliver; the event therefore names its form here.
    tk::InputEvent ok{tk::InputEvent::Kind::ButtonPressed};
    ok.form = &form3;
    ok.control = &form3.Command1;
    platform.AtPump(3, ok);
    try {
        SaverMain();
        ADD_FAILURE() << "SaverMain returned";
    } catch (const ProcessEnded& e) {
        EXPECT_EQ(e.status, 0);
    }
    // The press at pump 3 ends the program within that same pump. Of the two writes below, opening
    // makes the first and OK the second.
    EXPECT_EQ(platform.Pumps(), 3);
    EXPECT_THAT(platform.Log(), ElementsAre("load Form3", "show Form3"));
    EXPECT_TRUE(form3.Modal());
    EXPECT_THAT(writes, ElementsAre("Keyword=" + kCodeUtf8, "KeyWord=" + kCodeUtf8));
}

}  // namespace
