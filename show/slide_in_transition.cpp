#include "show/slide_in_transition.h"

#include <cstdint>

#include "show/advance_character.h"
#include "show/form1.h"
#include "show/show_state.h"
#include "toolkit/centring.h"
#include "toolkit/numbers.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"

namespace {

constexpr float kPictureWidth = 4500.0f;
constexpr float kPictureHeight = 3000.0f;
constexpr tk::Counter kSlideStep = 100;
constexpr tk::Counter kPushStep = 200;

}  // namespace

void SlideInTransition() {
    tk::Image& incoming = form1.Image3;
    tk::Image& current = form1.Image2;
    incoming.SetStretch(false);
    incoming.SetWidth(kPictureWidth);
    incoming.SetHeight(kPictureHeight);
    incoming.SetPicture(form1.Image1(static_cast<std::int16_t>(NextIndex + 1)).Picture());
    // Just beyond the right edge, and at this height for the whole slide.
    incoming.SetLeft(tk::Screen::Width());
    incoming.SetTop(tk::CentredOffset(tk::Screen::Height(), incoming.Height()));
    incoming.SetVisible(true);

    // Alone, until it reaches the current picture's right edge.
    {
        const tk::Counter start = tk::ToCounter(incoming.Left());
        const tk::Counter bound = tk::ToCounter(current.Left() + current.Width());
        for (tk::Counter left = start; left >= bound; left -= kSlideStep) {
            incoming.SetLeft(static_cast<float>(left));
            tk::DoEvents();
        }
    }

    // Together, until the new picture is within one step of the middle of the screen. The
    // first pass moves only the current picture, so the gap between them widens once.
    {
        const tk::Counter start = tk::ToCounter(incoming.Left());
        const tk::Counter bound =
            tk::ToCounter(tk::CentredOffset(tk::Screen::Width(), incoming.Width()));
        for (tk::Counter left = start; left >= bound; left -= kPushStep) {
            incoming.SetLeft(static_cast<float>(left));
            current.SetLeft(current.Left() - static_cast<float>(kPushStep));
            tk::DoEvents();
        }
    }
    AdvanceCharacter();
}
