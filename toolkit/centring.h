#pragma once
// Centring a form or a control: its left position from the width it reports, then its top
// position from the height it reports, each against the container's extent read at that moment.
// The halves are worked in single precision and kept with their fractions, as positions are
// held, so a centred place is the same on every run and every back end.

#include "toolkit/form.h"
#include "toolkit/platform.h"

namespace tk {

// Where something `own` twips long starts when it stands centred on `container` twips.
inline float CentredOffset(float container, float own) {
    return (container - own) / 2.0f;
}

// `placed` is a form or a control; the screen's extents are read afresh for each line.
template <typename Placed>
void CentreOnScreen(Placed& placed) {
    placed.SetLeft(CentredOffset(Screen::Width(), placed.Width()));
    placed.SetTop(CentredOffset(Screen::Height(), placed.Height()));
}

// A control centred on the form that holds it, from the form's outer size.
template <typename Placed>
void CentreOnForm(Placed& placed, const Form& form) {
    placed.SetLeft(CentredOffset(form.Width(), placed.Width()));
    placed.SetTop(CentredOffset(form.Height(), placed.Height()));
}

}  // namespace tk
