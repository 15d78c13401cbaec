#pragma once
// One walk over an RLE8 stream for both its check and its decoder. The walk keeps the position
// inside the bitmap and hands each run to a sink, which paints it or, for the check, does
// nothing; so what the decoder paints is exactly what the check has let through.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "toolkit/bmp_format.h"

namespace tk::bmp {

// A sink has
//   void Run(std::int64_t x, std::int64_t y, std::uint8_t count, std::uint8_t index);
//   void Absolute(std::int64_t x, std::int64_t y, std::span<const std::uint8_t> indices);
// with y counted from the bottom row; each run lies wholly inside row y.
struct NoPixels {
    void Run(std::int64_t, std::int64_t, std::uint8_t, std::uint8_t) {}
    void Absolute(std::int64_t, std::int64_t, std::span<const std::uint8_t>) {}
};

inline std::string RowFromBottom(std::int64_t y) {
    return "row " + std::to_string(y) + " from the bottom";
}

// What is wrong with the stream, or nothing when it reaches its end-of-bitmap inside the
// bitmap. The sink sees every run before the first fault.
template <typename Sink>
std::optional<std::string> WalkRle8(std::span<const std::uint8_t> data, std::int64_t width,
                                    std::int64_t height, Sink& sink) {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::size_t at = 0;
    while (at + 2 <= data.size()) {
        const std::uint8_t count = data[at];
        const std::uint8_t code = data[at + 1];
        at += 2;
        if (count != kEscape) {
            if (y >= height) {
                return "RLE8 run after the last row";
            }
            if (x + count > width) {
                return "RLE8 run past the end of " + RowFromBottom(y);
            }
            sink.Run(x, y, count, code);
            x += count;
            continue;
        }
        switch (code) {
            case kEscEndOfLine:
                if (y >= height) {
                    return "RLE8 end of line after the last row";
                }
                ++y;
                x = 0;
                break;
            case kEscEndOfBitmap:
                return std::nullopt;
            case kEscDelta:
                if (at + 2 > data.size()) {
                    return "RLE8 data truncated inside a delta";
                }
                x += data[at];
                y += data[at + 1];
                at += 2;
                if (x > width || y >= height) {
                    return "RLE8 delta moves past the bitmap";
                }
                break;
            default: {
                // An absolute run: `code` indices, padded to a 16-bit boundary.
                const std::size_t padded = code + (code % 2u);
                if (y >= height) {
                    return "RLE8 absolute run after the last row";
                }
                if (x + code > width) {
                    return "RLE8 absolute run past the end of " + RowFromBottom(y);
                }
                if (at + padded > data.size()) {
                    return "RLE8 data truncated inside an absolute run";
                }
                sink.Absolute(x, y, data.subspan(at, code));
                x += code;
                at += padded;
                break;
            }
        }
    }
    return at < data.size() ? "RLE8 data truncated inside a run"
                            : "RLE8 data ends without end-of-bitmap";
}

}  // namespace tk::bmp
