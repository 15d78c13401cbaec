/*
 * Builds the show window and turns user input into the end of the process. Design lays out the
 * controls and loads the nine hidden Image1 pictures, from which AdvanceCharacter fills Image2.
 * Key, button and mouse handlers clear ShowRunning, which the show loop tests, and call endprog;
 * its Unload leads to Form_QueryUnload, where the process ends. Timer1 only clears TickPending,
 * every 100 ms.
 */
#include "show/form1.h"

#include <cstdlib>

#include "assets/program_pictures.h"
#include "show/show_state.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"

namespace {

constexpr tk::Color kBackColor{0, 0, 128};
constexpr tk::Color kClockColor{0, 192, 192};
constexpr tk::Color kProfileColor{192, 255, 192};
constexpr tk::Color kNameColor{224, 224, 224};
constexpr int kTimerIntervalMs = 100;

void Place(tk::Control& c, float left, float top, float width, float height) {
    c.SetLeft(left);
    c.SetTop(top);
    c.SetWidth(width);
    c.SetHeight(height);
}

}  // namespace

Form1::Form1()
    : tk::Form("Form1"),
      Image1(*this, "Image1", 1, 9),
      Image2(*this, "Image2"),
      Image3(*this, "Image3"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Timer1(*this, "Timer1") {
    Timer1.OnTimer = [this] { Timer1_Timer(); };
}

void Form1::Design() {
    SetCaption(u"Form1");
    SetBorderStyle(kBorderNone);
    SetWindowState(kMaximized);
    SetShowInTaskbar(false);
    SetBackColor(kBackColor);
    SetIcon(ProgramIcon());

    Timer1.SetInterval(kTimerIntervalMs);
    Timer1.SetEnabled(true);

    Place(Label3, 0, 0, 1455, 255);
    Label3.SetForeColor(kClockColor);
    Label3.SetAlignment(tk::Label::kLeft);
    Label3.SetTransparent(true);
    Label3.SetFont(tk::JapaneseFont(tk::kMinchoFace, 9.75f));

    Place(Label2, 840, 5280, 90, 315);
    Label2.SetForeColor(kProfileColor);
    Label2.SetTransparent(true);
    Label2.SetFont(tk::JapaneseFont(tk::kGothicFace, 15.75f));
    Label2.SetAutoSize(true);

    Place(Label1, 720, 5160, 2415, 285);
    Label1.SetForeColor(kNameColor);
    Label1.SetAlignment(tk::Label::kCenter);
    Label1.SetTransparent(true);
    Label1.SetFont(tk::JapaneseFont(tk::kGothicFace, 14.25f));

    Place(Image3, 360, 120, 4500, 3000);
    Place(Image2, 1200, 600, 4500, 3000);

    // The control array counts from 1 and the character table from 0: Image1(1) holds row 0 and
    // Image1(9) row 8. These controls stay hidden because they serve as a picture store.
    for (int k = 1; k <= 9; ++k) {
        tk::Image& image = Image1(k);
        Place(image, 0, 0, 4560, 3060);
        image.SetVisible(false);
        image.SetBorderStyle(tk::Image::kBorderFixedSingle);
        image.SetPicture(CharacterPicture(k - 1));
    }

    LastMouseX = 0;
    LastMouseY = 0;
    // Makes the next move set a new baseline instead of being compared with the zeros above.
    MouseSeen = false;
}

void Form1::Form_Load() {
    tk::ShowCursor(0);
}

void Form1::Form_QueryUnload(std::int16_t&, std::int16_t) {
    tk::EndProcess();
}

void Form1::Form_KeyDown(std::int16_t, std::int16_t) {
    ShowRunning = false;
    endprog();
}

void Form1::Form_MouseDown(std::int16_t, std::int16_t, float, float) {
    ShowRunning = false;
    endprog();
}

// The baseline is never updated after the first move, so slow drift counts in full. From (100,
// 200), a move to (140, 200) is ignored, while (101, 201) ends the show.
void Form1::Form_MouseMove(std::int16_t, std::int16_t, float x, float y) {
    if (!MouseSeen) {
        // The first move only records where the pointer was when the window appeared.
        LastMouseX = tk::ToCounter(x);
        LastMouseY = tk::ToCounter(y);
        MouseSeen = true;
        return;
    }
    // Exact comparison on the float: a jitter along one axis alone never ends the show.
    if (x != static_cast<float>(LastMouseX) && y != static_cast<float>(LastMouseY)) {
        ShowRunning = false;
        endprog();
    }
}

void Form1::Timer1_Timer() {
    TickPending = false;
}

// The pointer is restored before Unload because nothing after that call runs.
void Form1::endprog() {
    Timer1.SetEnabled(false);
    tk::ShowCursor(-1);
    tk::Unload(*this);
    // QueryUnload has ended the process; reaching here would mean a back end let it return.
    std::abort();
}
