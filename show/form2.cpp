/*
 * Builds a borderless strip that closes itself. The constructor only ties the timer's tick to its
 * handler; Design lays out the strip and starts the timer, and the first tick unloads the form.
 * Form_Load centres the strip by its size, so Design must have set that size by then.
 */
#include "show/form2.h"

#include "assets/program_pictures.h"
#include "toolkit/centring.h"
#include "toolkit/pump.h"

namespace {

constexpr tk::Color kBackColor{255, 192, 255};
constexpr float kWidth = 6480;
constexpr float kHeight = 495;
constexpr int kShownForMs = 2000;
constexpr char16_t kTitle[] = u"Starwick Screen Saver";
constexpr float kTitlePoints = 15.75f;

}  // namespace

Form2::Form2()
    : tk::Form("Form2"), Image1(*this, "Image1"), Label1(*this, "Label1"), Timer1(*this, "Timer1") {
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void Form2::Design() {
    SetCaption(u"Form2");
    SetBorderStyle(kBorderNone);
    SetWindowState(kNormal);
    SetShowInTaskbar(false);
    SetClientSize(kWidth, kHeight);
    SetBackColor(kBackColor);
    SetIcon(ProgramIcon());

    Timer1.SetInterval(kShownForMs);
    Timer1.SetEnabled(true);

    // No text colour of its own: the labels' default.
    Label1.SetLeft(600);
    // The title's box ends at 120 + 375 = 495 twips, exactly kHeight, so moving it down means
    // making the form taller too.
    Label1.SetTop(120);
    Label1.SetWidth(5775);
    Label1.SetHeight(375);
    Label1.SetCaption(kTitle);
    Label1.SetTransparent(true);
    Label1.SetAlignment(tk::Label::kLeft);
    Label1.SetFont(tk::JapaneseFont(tk::kGothicFace, kTitlePoints));

    Image1.SetLeft(0);
    Image1.SetTop(0);
    Image1.SetWidth(480);
    Image1.SetHeight(480);
    Image1.SetStretch(false);
    Image1.SetPicture(ProgramIcon());
}

void Form2::Form_Load() {
    tk::CentreOnScreen(*this);
}

void Form2::Timer1_Timer() {
    // Unloading takes the timer with it, so it fires once.
    tk::Unload(*this);
}
