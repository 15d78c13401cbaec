#pragma once
// Runs the current character's profile line across the screen from the right edge until it has
// passed the left edge, one step per tick of the show window's timer. Returns early once the
// show has stopped running.

void ScrollProfile();
