#pragma once
// RLE8 compression of an 8-bit picture as Windows bitmaps store it: rows bottom-up, each row a
// sequence of encoded runs (count, index) and absolute runs (0, count, indices, pad to a word),
// closed by end-of-line, the whole picture closed by end-of-bitmap.

#include <cstdint>
#include <vector>

#include "indexed_image.h"

namespace art {

std::vector<std::uint8_t> EncodeRle8(const IndexedImage& image);

}  // namespace art
