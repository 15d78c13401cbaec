#pragma once
// Brings the next character on by growing its picture, centred on the screen, from a third of
// the picture's size to its full size in front of the current one.

namespace tk {
class Image;
}

void ZoomInTransition();

// The same, with `incoming` as the growing picture in place of the show window's Image3: a
// control that keeps sizes its own way (to whole pixels, say) moves the whole series, since
// every step works from what the control reports.
void ZoomInTransition(tk::Image& incoming);
