#include "app/saver_main.h"

#include "config/form3.h"
#include "show/advance_character.h"
#include "show/character_table.h"
#include "show/form1.h"
#include "show/form2.h"
#include "show/scroll_profile.h"
#include "show/show_state.h"
#include "show/slide_in_transition.h"
#include "show/zoom_in_transition.h"
#include "show/zoom_out_transition.h"
#include "toolkit/numbers.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/random.h"
#include "toolkit/text.h"

namespace {

// Only the first two characters of the host's command line count: "/c:1234" and "/S" alike.
constexpr std::size_t kSwitchLength = 2;

// The show's draw: one of three transitions, each as likely as the others.
constexpr float kTransitionKinds = 3.0f;
constexpr float kZoomOutDraw = 1.0f;
constexpr float kZoomInDraw = 2.0f;
constexpr float kSlideInDraw = 3.0f;

[[noreturn]] void RunShow() {
    // Loaded first, so the pointer is hidden before the splash comes up.
    tk::Load(form1);
    InitCharacters();
    tk::Randomize();
    tk::ShowModal(form2);
    tk::Show(form1);
    AdvanceCharacter();
    ScrollProfile();
    for (;;) {
        if (!ShowRunning) {
            tk::EndProcess();
        }
        tk::DoEvents();
        const float draw = tk::IntPart(tk::Rnd() * kTransitionKinds) + 1.0f;
        if (draw == kZoomOutDraw) {
            ZoomOutTransition();
        } else if (draw == kZoomInDraw) {
            ZoomInTransition();
        } else if (draw == kSlideInDraw) {
            SlideInTransition();
        }
        ScrollProfile();
    }
}

}  // namespace

void SaverMain() {
    if (tk::PrevInstance()) {
        tk::EndProcess();
    }
    const tk::Text command = tk::UCase(tk::Left(tk::Command(), kSwitchLength));
    if (command == u"/C") {
        // The dialog's QueryUnload ends the process; this is only the guard behind it.
        tk::ShowModal(form3);
        tk::EndProcess();
    }
    if (command != u"/S") {
        tk::EndProcess();
    }
    RunShow();
}
