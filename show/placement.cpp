/*
 * Splits the space a control leaves on the screen equally, giving negative offsets when it is
 * larger, and derives heights from widths.
 */
#include "show/placement.h"

#include "toolkit/platform.h"

namespace {

constexpr double kPictureAspect = 1.5;
constexpr float kHalf = 2.0f;

}  // namespace

void CentreOnScreen(tk::Control& control) {
    control.SetLeft((tk::Screen::Width() - control.Width()) / kHalf);
    control.SetTop((tk::Screen::Height() - control.Height()) / kHalf);
}

// A width of 4500 gives 3000.
float PictureHeightFor(float width) {
    return static_cast<float>(static_cast<double>(width) / kPictureAspect);
}
