#pragma once
// Decodes the bitmaps the program carries (24 bits per pixel uncompressed, 8 bits per pixel
// uncompressed or RLE8) straight into a 32-bit image, in one pass over bytes already held in
// memory. Qt's own reader pulls an RLE8 stream through its device a byte at a time, which made
// decoding the nine pictures the largest part of the start-up.

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>

namespace tk {

// `bytes` must have passed FindBmpFault; the result is Format_RGB32. Pixels that an RLE8
// stream skips (with a delta or an early end of line) take the table's first colour.
QImage DecodeCheckedBmp(std::span<const std::uint8_t> bytes);

// The first image of an icon file, when it is a palette image of 1, 4 or 8 bits with its mask
// (as the program's own icon is), with the mask as alpha (Format_ARGB32); nothing for any other
// icon or a damaged one, which are left to Qt's reader. Reading it here spares the start-up the
// loading of Qt's icon plugin.
std::optional<QImage> DecodeIcon(std::span<const std::uint8_t> bytes);

struct BmpSize {
    int width;
    int height;
};
// The picture's size in pixels, from the headers of a bitmap that has passed FindBmpFault.
BmpSize CheckedBmpSize(std::span<const std::uint8_t> bytes);

}  // namespace tk
