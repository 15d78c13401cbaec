#include "show/scroll_profile.h"

#include "show/character_table.h"
#include "show/form1.h"
#include "show/show_state.h"
#include "toolkit/numbers.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"

namespace {

constexpr tk::Counter kStepTwips = 100;
// Below the name by this much: 500 twips under a picture 3000 twips high.
constexpr float kProfileBelowName = 4000.0f;

}  // namespace

void ScrollProfile() {
    tk::Label& line = form1.Label2;
    line.SetLeft(tk::Screen::Width());
    tk::Counter position = tk::ToCounter(line.Left());
    line.SetTop(form1.Label1.Top() + kProfileBelowName);
    // Set while the line is still off the screen; its width follows the new text.
    line.SetCaption(CharacterProfiles.at(static_cast<std::size_t>(CurrentIndex)));

    for (;;) {
        const bool on_screen = static_cast<float>(position) > -line.Width();
        const bool running = ShowRunning;
        if (!(on_screen && running)) {
            return;
        }
        position -= kStepTwips;
        line.SetLeft(static_cast<float>(position));
        // The first step goes at once; each later one waits for the timer's next tick.
        TickPending = true;
        while (TickPending) {
            tk::DoEvents();
        }
    }
}
