/*
 * Shows the next picture small, widens it in equal steps and then calls AdvanceCharacter. Each
 * height follows from the width just set, and DoEvents runs between steps.
 */
#include "show/zoom_in_transition.h"

#include <cstdint>

#include "show/advance_character.h"
#include "show/form1.h"
#include "show/picture_aspect.h"
#include "show/show_state.h"
#include "toolkit/centring.h"
#include "toolkit/numbers.h"
#include "toolkit/pump.h"

namespace {

constexpr float kStartWidth = 1500.0f;
constexpr tk::Counter kLastWidth = 4500;
constexpr tk::Counter kWidthStep = 500;

}  // namespace

void ZoomInTransition() {
    ZoomInTransition(form1.Image3);
}

void ZoomInTransition(tk::Image& incoming) {
    incoming.SetStretch(true);
    incoming.SetWidth(kStartWidth);
    incoming.SetHeight(PictureHeightFor(incoming.Width()));
    // NextIndex counts from 0 but Image1 from 1, so row 0 takes Image1(1).
    incoming.SetPicture(form1.Image1(static_cast<std::int16_t>(NextIndex + 1)).Picture());
    tk::CentreOnScreen(incoming);
    incoming.SetVisible(true);

    // Nothing but the bound ends the growth: a stopped show still sees it through.
    const tk::Counter start = tk::ToCounter(incoming.Width());
    // From 1500 the widths run to 4500 in seven passes; a control reporting 1510 would stop at
    // 4010, since 4510 exceeds the bound.
    for (tk::Counter width = start; width <= kLastWidth; width += kWidthStep) {
        incoming.SetWidth(static_cast<float>(width));
        incoming.SetHeight(PictureHeightFor(incoming.Width()));
        tk::CentreOnScreen(incoming);
        tk::DoEvents();
    }
    AdvanceCharacter();
}
