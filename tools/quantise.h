#pragma once
// Reduction of an antialiased drawing to an RLE8 palette. A drawing of 256 colours or fewer is
// kept exactly; otherwise the flat areas, which dominate the pixel counts, get exact entries,
// the remaining entries go to the edge blends that would otherwise be served worst, and every
// pixel takes its nearest entry.

#include <QImage>

#include "indexed_image.h"

namespace art {

inline constexpr int kMaxPaletteColours = 256;

IndexedImage Quantise(const QImage& image);

}  // namespace art
