/*
 * Decides whether a bitmap's bytes can be decoded without leaving the buffer or the picture, and
 * names the first fault found. FindBmpFault goes from signature to headers, encoding, colour table
 * and pixel data, and each stage relies on the ones before it, so the order of the tests matters.
 * RLE8 data has no fixed length per row, so FindRle8Fault walks it opcode by opcode. The decoder
 * repeats none of these tests.
 */
#include "bmp_check.h"

#include "toolkit/bmp_format.h"

namespace tk {

namespace {

using namespace bmp;

// 54 bytes, which covers every fixed-offset field read below; the last one ends at byte 50.
constexpr std::size_t kMinHeaderBytes = kFileHeaderSize + 40;
constexpr std::uint32_t kInfoHeaderSizes[] = {40, 108, 124};  // info, V4 and V5 headers
constexpr std::int32_t kMaxSide = 16384;

std::string Row(std::int64_t y) {
    return "row " + std::to_string(y) + " from the bottom";
}

// Walks the RLE8 stream as a decoder would, with the position kept inside the bitmap.
std::optional<std::string> FindRle8Fault(std::span<const std::uint8_t> data, std::int64_t width,
                                         std::int64_t height) {
    // x may equal the width (row full) and y may equal the height (last row ended). Both are legal
    // resting places, and only drawing or moving on from them is a fault.
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::size_t at = 0;
    while (at + 2 <= data.size()) {
        const std::uint8_t count = data[at];
        const std::uint8_t code = data[at + 1];
        at += 2;
        if (count > 0) {
            if (y >= height) {
                return "RLE8 run after the last row";
            }
            // Runs do not wrap: with width 4 and x at 3, a count of 2 gives 5 and is refused.
            if (x + count > width) {
                return "RLE8 run past the end of " + Row(y);
            }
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
                // Stricter than an end of line: a delta may stop at the right edge but may not
                // leave y on the height.
                if (x > width || y >= height) {
                    return "RLE8 delta moves past the bitmap";
                }
                break;
            default: {
                // An absolute run: `code` indices, padded to a 16-bit boundary.
                const std::size_t padded = code + (code % 2);
                if (y >= height) {
                    return "RLE8 absolute run after the last row";
                }
                // The padding byte is no pixel, so the width test uses `code` and the data test
                // uses `padded`. A code of 3 moves x by 3 and the read position by 4.
                if (x + code > width) {
                    return "RLE8 absolute run past the end of " + Row(y);
                }
                if (at + padded > data.size()) {
                    return "RLE8 data truncated inside an absolute run";
                }
                x += code;
                at += padded;
                break;
            }
        }
    }
    // One byte left over is half of a pair; none left means the stream stopped without its end
    // marker.
    return at < data.size() ? "RLE8 data truncated inside a run"
                            : "RLE8 data ends without end-of-bitmap";
}

}  // namespace

bool LooksLikeBmp(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

std::optional<std::string> FindBmpFault(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeBmp(bytes)) {
        return "not a bitmap (no BM signature)";
    }
    if (bytes.size() < kMinHeaderBytes) {
        return "bitmap truncated inside its headers";
    }
    const std::uint32_t data_offset = U32(bytes, 10);
    const std::uint32_t header_size = U32(bytes, 14);
    const auto width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto height = static_cast<std::int32_t>(U32(bytes, 22));
    const std::uint16_t planes = U16(bytes, 26);
    const std::uint16_t bits = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    const std::uint32_t image_size = U32(bytes, 34);
    const std::uint32_t colours_used = U32(bytes, 46);

    bool known_header = false;
    for (std::uint32_t size : kInfoHeaderSizes) {
        known_header = known_header || header_size == size;
    }
    if (!known_header) {
        return "unsupported bitmap header of " + std::to_string(header_size) + " bytes";
    }
    if (kFileHeaderSize + header_size > bytes.size()) {
        return "bitmap truncated inside its headers";
    }
    // Bounding both sides keeps the size arithmetic small: the largest picture, 16384 x 16384 at
    // 24 bits, needs 805306368 bytes. It also makes negating the height harmless.
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) {
        return "bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
               " out of range";
    }
    if (planes != 1) {
        return "bitmap with " + std::to_string(planes) + " planes";
    }
    const bool rgb24 = bits == 24 && compression == kCompressionRgb;
    const bool indexed8 =
        bits == 8 && (compression == kCompressionRgb || compression == kCompressionRle8);
    if (!rgb24 && !indexed8) {
        return "unsupported bitmap encoding (" + std::to_string(bits) +
               " bits per pixel, compression " + std::to_string(compression) + ")";
    }

    std::size_t table_end = kFileHeaderSize + header_size;
    if (indexed8) {
        if (colours_used > kMaxTableEntries) {
            return "colour table of " + std::to_string(colours_used) + " entries";
        }
        // Entries take four bytes, and a count of 0 means the full 256. With a 40-byte header the
        // table then ends at 54 + 1024 = 1078.
        table_end +=
            4 * static_cast<std::size_t>(colours_used == 0 ? kMaxTableEntries : colours_used);
    }
    if (data_offset < table_end) {
        return "pixel data offset " + std::to_string(data_offset) + " overlaps the headers";
    }
    // From here on, `bytes.size() - data_offset` cannot wrap below zero.
    if (data_offset > bytes.size()) {
        return "pixel data offset " + std::to_string(data_offset) + " past the end of the file";
    }

    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (compression == kCompressionRle8) {
        if (height < 0) {
            return "RLE8 bitmap stored top-down";
        }
        if (image_size > bytes.size() - data_offset) {
            return "RLE8 data truncated: " + std::to_string(bytes.size() - data_offset) + " of " +
                   std::to_string(image_size) + " bytes present";
        }
        // An image size of 0 means the stream may use everything up to the end of the file.
        const std::size_t length = image_size == 0 ? bytes.size() - data_offset : image_size;
        return FindRle8Fault(bytes.subspan(data_offset, length), width, rows);
    }
    // Rows are padded to four bytes: 5 pixels of 24 bits are 15 bytes, and (120 + 31) / 32 * 4
    // gives 16.
    const std::size_t row_bytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t needed = row_bytes * static_cast<std::size_t>(rows);
    if (needed > bytes.size() - data_offset) {
        return "pixel data truncated: " + std::to_string(bytes.size() - data_offset) + " of " +
               std::to_string(needed) + " bytes present";
    }
    return std::nullopt;
}

}  // namespace tk
