#pragma once
// What the window manager will draw around a window that it has not framed yet. A dialog centres
// itself on its outer size before it is shown, so the frame has to be known in advance.

#include <QMarginsF>
#include <optional>

class QWidget;

namespace tk::qt {

// Asks the window system for the frame that `window` will get once it is shown: zero when no
// window manager runs (nothing frames the window then), the window manager's own answer where it
// gives one in time, nullopt when it cannot tell. In Qt's pixels. Creates the native window,
// unmapped.
std::optional<QMarginsF> ExpectedFrame(QWidget& window);

}  // namespace tk::qt
