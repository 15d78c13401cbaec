#include "rle8_encoder.h"

#include <algorithm>

#include "toolkit/bmp_format.h"

namespace art {

namespace {

constexpr std::size_t kMaxRun = 255;
// Absolute runs of 0, 1 and 2 pixels would collide with the escapes, and a run of three equal
// pixels is where an encoded run starts to beat carrying them in an absolute run.
constexpr std::size_t kMinAbsolute = 3;
constexpr std::size_t kMinEncodedRun = 3;
using tk::bmp::kEscape;
using tk::bmp::kEscEndOfBitmap;
using tk::bmp::kEscEndOfLine;

std::size_t RunAt(const std::uint8_t* row, std::size_t i, std::size_t width) {
    std::size_t n = 1;
    while (i + n < width && row[i + n] == row[i] && n < kMaxRun) {
        ++n;
    }
    return n;
}

void EmitRun(std::vector<std::uint8_t>& out, std::size_t count, std::uint8_t index) {
    out.push_back(static_cast<std::uint8_t>(count));
    out.push_back(index);
}

// Pixels that do not repeat enough to be worth a run of their own: carried in one absolute run
// when there are enough of them, otherwise as short encoded runs.
void EmitLiteral(std::vector<std::uint8_t>& out, const std::uint8_t* px, std::size_t count) {
    if (count >= kMinAbsolute) {
        out.push_back(kEscape);
        out.push_back(static_cast<std::uint8_t>(count));
        out.insert(out.end(), px, px + count);
        if (count % 2 != 0) {
            out.push_back(0);  // absolute runs end on a 16-bit boundary
        }
        return;
    }
    std::size_t i = 0;
    while (i < count) {
        const std::size_t n = RunAt(px, i, count);
        EmitRun(out, n, px[i]);
        i += n;
    }
}

void EncodeRow(std::vector<std::uint8_t>& out, const std::uint8_t* row, std::size_t width) {
    std::size_t i = 0;
    while (i < width) {
        const std::size_t run = RunAt(row, i, width);
        if (run >= kMinEncodedRun) {
            EmitRun(out, run, row[i]);
            i += run;
            continue;
        }
        const std::size_t start = i;
        while (i < width && i - start < kMaxRun) {
            const std::size_t r = RunAt(row, i, width);
            if (r >= kMinEncodedRun) {
                break;
            }
            i += std::min(r, kMaxRun - (i - start));
        }
        EmitLiteral(out, row + start, i - start);
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeRle8(const IndexedImage& image) {
    std::vector<std::uint8_t> out;
    const auto width = static_cast<std::size_t>(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        EncodeRow(out, image.pixels.data() + static_cast<std::size_t>(y) * width, width);
        out.push_back(kEscape);
        // The last row stored (the top of the picture) closes the bitmap instead of the line.
        out.push_back(y == 0 ? kEscEndOfBitmap : kEscEndOfLine);
    }
    if (image.height == 0) {
        out.push_back(kEscape);
        out.push_back(kEscEndOfBitmap);
    }
    return out;
}

}  // namespace art
