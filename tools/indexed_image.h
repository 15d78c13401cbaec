#pragma once
// A picture reduced to colour indices, the form that the RLE8 bitmaps and the icon store.

#include <QImage>
#include <cstdint>
#include <vector>

namespace art {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row-major, top row first
    std::vector<QRgb> palette;         // at most 256 entries

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Exact reduction: every distinct colour gets its own entry, in order of first appearance, so the
// result is lossless and the same on every run. Throws std::runtime_error when the image holds
// more than 256 colours, because silently merging colours would hide a drawing that was meant
// to be flat and is not.
IndexedImage ToIndexed(const QImage& image);

// Maps every pixel onto the given palette, which must contain each of its colours exactly (the
// icon is drawn in the standard 16 colours only). Fully transparent pixels map to index 0.
// Throws std::runtime_error naming the first colour that is missing.
IndexedImage ToIndexedWith(const QImage& image, const std::vector<QRgb>& palette);

// The colours that the indices stand for, as an RGB32 image.
QImage FromIndexed(const IndexedImage& image);

}  // namespace art
