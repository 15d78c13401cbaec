#pragma once
// How the show places its pictures: centred on the screen, and kept to the pictures' 3:2 shape
// while the zoom transitions stretch them.

#include "toolkit/control.h"

// Left from the width the control reports, then top from the height it reports, each against
// the screen's extent read at that moment. Fractions of a twip are kept.
void CentreOnScreen(tk::Control& control);

// The height that keeps a stretched picture at the shape of the 300 x 200 pixel pictures; the
// quotient is worked in double and kept as a float, as the controls hold it.
float PictureHeightFor(float width);
