#pragma once
// The platform services that the program calls: the installed back end, the screen, the
// process, the clock. Twips and pixels meet here and nowhere else: a back end only tells its
// screen's ratio, and every conversion either way, the back ends' own included, goes through
// the four functions below.

#include "toolkit/backend.h"
#include "toolkit/text.h"

namespace tk {

Backend& Platform();
// The back end stays owned by the caller; nullptr uninstalls it.
void SetPlatform(Backend* backend);

float PixelsToTwipsX(float pixels);
float PixelsToTwipsY(float pixels);
float TwipsToPixelsX(float twips);
float TwipsToPixelsY(float twips);

namespace Screen {
float Width();
float Height();
float TwipsPerPixelX();
float TwipsPerPixelY();
}  // namespace Screen

// The arguments without the program's own name.
Text Command();
// True when another instance of the program is running.
bool PrevInstance();
// Ends the process at once: no further code or handler runs.
[[noreturn]] void EndProcess();
// "HH:MM:SS", 24-hour.
Text Time();

// The platform's counted pointer hide and show: 0 hides (the count goes down by one), any other
// value shows (up by one); the pointer is drawn while the count is 0 or more. Returns the count.
int ShowCursor(int show);
// The count as it stands, for tests.
int CursorDisplayCount();

}  // namespace tk
