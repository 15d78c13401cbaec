#include "config/form3.h"

#include "assets/program_pictures.h"
#include "store/settings_store.h"
#include "toolkit/centring.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"

namespace {

// Set when the program is built (the SSSTARWICK_ACCESS_CODE cache variable), so that a build for
// another audience can carry its own code without touching the dialog.
constexpr char16_t kAccessCode[] = u"" SSW_ACCESS_CODE;

constexpr char16_t kKeyWordValue[] = u"KeyWord";
// The same stored value as kKeyWordValue, since value names compare without regard to case: the
// change handler writes under this spelling and the OK button under the other, and both reach
// the one value that the show and the next opening read.
constexpr char16_t kKeywordValue[] = u"Keyword";
constexpr char16_t kOptionValue[] = u"Rocco";
constexpr char16_t kOptionOn[] = u"Yes";
constexpr char16_t kOptionOff[] = u"No";

constexpr float kClientWidth = 2760;
constexpr float kClientHeight = 1860;

void Place(tk::Control& c, float left, float top, float width, float height) {
    c.SetLeft(left);
    c.SetTop(top);
    c.SetWidth(width);
    c.SetHeight(height);
}

tk::Text Read(const char16_t* value_name) {
    return store::GetSetting(store::kApplication, store::kSection, value_name);
}

void Write(const char16_t* value_name, const tk::Text& text) {
    // A failed write has already said so on stderr; the dialog has nobody else to tell.
    store::SaveSetting(store::kApplication, store::kSection, value_name, text);
}

}  // namespace

Form3::Form3()
    : tk::Form("Form3"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Text1(*this, "Text1"),
      Check1(*this, "Check1"),
      Command1(*this, "Command1") {
    Text1.OnChange = [this] { Text1_Change(); };
    Check1.OnClick = [this] { Check1_Click(); };
    Command1.OnClick = [this] { Command1_Click(); };
}

void Form3::Design() {
    // No font and no colour anywhere: the dialog looks like the platform's own dialogs.
    SetCaption(u"Starwick ScreenSaver");
    SetBorderStyle(kBorderFixedToolWindow);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetClientSize(kClientWidth, kClientHeight);
    SetIcon(ProgramIcon());

    // 15 twips wider than the client area; the window cuts off its right end.
    Place(Label1, 0, 0, 2775, 255);
    Label1.SetCaption(u"Starwick Screen Saver Setting");
    Label1.SetAlignment(tk::Label::kCenter);

    Place(Label2, 120, 480, 855, 255);
    Label2.SetCaption(u"KeyWord");

    Place(Text1, 120, 720, 1935, 270);

    Place(Check1, 120, 1080, 1935, 375);
    Check1.SetCaption(u"More Characters");

    Place(Command1, 720, 1560, 1215, 255);
    Command1.SetCaption(u"OK");
    Command1.SetDefault(false);
    Command1.SetCancel(false);
}

bool Form3::HoldsAccessCode() const {
    return Text1.Text() == kAccessCode;
}

void Form3::Form_Load() {
    // Each line reads the screen afresh, and the outer size includes the frame.
    tk::CentreOnScreen(*this);
    // A stored keyword runs Text1_Change inside the setter, and a stored "Yes" Check1_Click:
    // both write back what was just read, so opening the dialog changes nothing stored.
    Text1.SetText(Read(kKeyWordValue));
    if (Read(kOptionValue) == kOptionOn) {
        Check1.SetValue(1);
    }
    if (!HoldsAccessCode()) {
        Check1.SetEnabled(false);
    }
}

void Form3::Text1_Change() {
    // Only the availability follows the keyword: a tick already stored stays in force.
    Check1.SetEnabled(HoldsAccessCode());
    Write(kKeywordValue, Text1.Text());
}

void Form3::Check1_Click() {
    Write(kOptionValue, Check1.Value() == 1 ? kOptionOn : kOptionOff);
}

void Form3::Command1_Click() {
    if (HoldsAccessCode()) {
        Write(kKeyWordValue, kAccessCode);
    }
    // QueryUnload ends the process; nothing runs after this.
    tk::Unload(*this);
}

void Form3::Form_QueryUnload(std::int16_t&, std::int16_t) {
    tk::EndProcess();
}
