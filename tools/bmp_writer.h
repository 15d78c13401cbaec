#pragma once
// The two bitmap encodings that the show's pictures use, written field by field.

#include <QImage>
#include <cstdint>
#include <vector>

#include "indexed_image.h"

namespace art {

// 24 bits per pixel, uncompressed, bottom-up, pixel data right after the 54 header bytes.
std::vector<std::uint8_t> WriteBmp24(const QImage& image);

// 8 bits per pixel, RLE8, a full 256-entry colour table (unused entries black), data at 1078.
std::vector<std::uint8_t> WriteBmpRle8(const IndexedImage& image);

}  // namespace art
