#pragma once
// Hides the pointer over the whole X11 screen, not only over the program's own windows: the
// splash strip stands on the desktop, and the pointer must not show beside it. The X server
// shows the pointer again by itself when the program's connection closes, however it ends.
// Returns false where there is no X11 connection (Wayland, offscreen).

namespace tk::qt {

bool HideX11Pointer(bool hide);

}  // namespace tk::qt
