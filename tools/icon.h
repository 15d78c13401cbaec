#pragma once
// The program's icon: a bevelled star with a twinkle beside it, drawn pixel-exact in the
// standard 16 colours so that it needs no dithering at 32 x 32.

#include <QImage>

namespace art {

// 32 x 32, ARGB32: every pixel either fully transparent or one of the standard 16 colours.
QImage DrawIcon();

}  // namespace art
