#include "show/zoom_out_transition.h"

#include <cstdint>

#include "show/advance_character.h"
#include "show/form1.h"
#include "show/picture_aspect.h"
#include "show/show_state.h"
#include "toolkit/centring.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"

namespace {

// Shrinking stops once the width is no more than the picture's natural width.
constexpr float kNaturalWidth = 4500.0f;
constexpr double kShrink = 1.5;

}  // namespace

void ZoomOutTransition() {
    tk::Image& incoming = form1.Image3;
    incoming.SetStretch(true);
    incoming.SetWidth(tk::Screen::Width());
    incoming.SetHeight(PictureHeightFor(incoming.Width()));
    incoming.SetPicture(form1.Image1(static_cast<std::int16_t>(NextIndex + 1)).Picture());
    tk::CentreOnScreen(incoming);
    incoming.SetVisible(true);

    // No copy of the width is kept: the control's own value steps down, and the width a pass
    // leaves behind is drawn only by the next pass, if there is one.
    for (;;) {
        const bool wider = incoming.Width() > kNaturalWidth;
        const bool running = ShowRunning;
        if (!(wider && running)) {
            break;
        }
        incoming.SetHeight(PictureHeightFor(incoming.Width()));
        tk::CentreOnScreen(incoming);
        tk::DoEvents();
        incoming.SetWidth(static_cast<float>(static_cast<double>(incoming.Width()) / kShrink));
    }
    AdvanceCharacter();
}
