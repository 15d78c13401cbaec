#pragma once
// Brings the next character on by shrinking its picture, centred on the screen, from the
// screen's width by a factor of 1.5 a step while it is still wider than the picture's own size.
// The only transition that stops early once the show has stopped running.

void ZoomOutTransition();
