#pragma once
// What a framed form asks of an X11 window manager before its window is first mapped: a border
// and a title bar and nothing else (no window menu, no minimise, maximise or close button), only
// the move function, and, for a form kept out of the task bar, out of task bars and pagers.
// Qt's own hints name the functions but not the decorations, which window managers then take
// to mean all of them. Elsewhere (Wayland, offscreen) this does nothing.

class QWidget;

namespace tk::qt {

void AskForTitleBarOnly(QWidget& window, bool skip_taskbar);

}  // namespace tk::qt
