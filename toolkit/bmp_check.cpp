/*
 * Checks a bitmap from its signature through headers, dimensions, encoding and colour table to the
 * pixel data, and returns a text for the first fault found. The order matters, because each step
 * makes the reads and subtractions of later ones valid. DecodeCheckedBmp relies on a pass here and
 * does not repeat the tests.
 */
#include "bmp_check.h"

#include "toolkit/bmp_format.h"
#include "toolkit/rle8_walk.h"

namespace tk {

namespace {

using namespace bmp;

constexpr std::size_t kMinHeaderBytes = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kInfoHeaderSizes[] = {kInfoHeaderSize, kV4HeaderSize, kV5HeaderSize};
// Keeps the size sums small: the largest picture, 16384 x 16384 at 24 bits, needs 49152 * 16384 =
// 805306368 bytes, which fits even a 32-bit size_t.
constexpr std::int32_t kMaxSide = 16384;

}  // namespace

bool LooksLikeBmp(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

std::optional<std::string> FindBmpFault(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeBmp(bytes)) {
        return "not a bitmap (no BM signature)";
    }
    // ReadHeader does no bounds checks of its own, so the 54 bytes must be there first.
    if (bytes.size() < kMinHeaderBytes) {
        return "bitmap truncated inside its headers";
    }
    const Header h = ReadHeader(bytes);

    bool known_header = false;
    for (std::uint32_t size : kInfoHeaderSizes) {
        known_header = known_header || h.header_size == size;
    }
    if (!known_header) {
        return "unsupported bitmap header of " + std::to_string(h.header_size) + " bytes";
    }
    // The longer headers reach past the 54 bytes checked above: a V5 file needs 14 + 124 = 138.
    if (kFileHeaderSize + h.header_size > bytes.size()) {
        return "bitmap truncated inside its headers";
    }
    // The lower bound on the height also rules out the smallest 32-bit integer, which could not be
    // negated when CheckedBmpSize makes the height positive.
    if (h.width <= 0 || h.width > kMaxSide || h.height == 0 || h.height < -kMaxSide ||
        h.height > kMaxSide) {
        return "bitmap size " + std::to_string(h.width) + " x " + std::to_string(h.height) +
               " out of range";
    }
    if (h.planes != 1) {
        return "bitmap with " + std::to_string(h.planes) + " planes";
    }
    const bool rgb24 = h.bits == 24 && h.compression == kCompressionRgb;
    const bool indexed8 =
        h.bits == 8 && (h.compression == kCompressionRgb || h.compression == kCompressionRle8);
    if (!rgb24 && !indexed8) {
        return "unsupported bitmap encoding (" + std::to_string(h.bits) +
               " bits per pixel, compression " + std::to_string(h.compression) + ")";
    }

    std::size_t table_end = kFileHeaderSize + h.header_size;
    if (indexed8) {
        // The decoder's table has 256 slots, so a larger count would write past its end.
        if (h.colours_used > kMaxTableEntries) {
            return "colour table of " + std::to_string(h.colours_used) + " entries";
        }
        table_end += std::size_t{kTableEntrySize} * TableEntries(h);
    }
    // With a plain header and a zero colour count the table ends at 14 + 40 + 4 * 256 = 1078. A
    // gap before the pixels is accepted, an overlap is not.
    if (h.data_offset < table_end) {
        return "pixel data offset " + std::to_string(h.data_offset) + " overlaps the headers";
    }
    // From here on, subtracting the offset from the file size cannot wrap.
    if (h.data_offset > bytes.size()) {
        return "pixel data offset " + std::to_string(h.data_offset) + " past the end of the file";
    }

    const std::int64_t rows = h.height < 0 ? -static_cast<std::int64_t>(h.height) : h.height;
    if (h.compression == kCompressionRle8) {
        if (h.height < 0) {
            return "RLE8 bitmap stored top-down";
        }
        if (h.image_size > bytes.size() - h.data_offset) {
            return "RLE8 data truncated: " + std::to_string(bytes.size() - h.data_offset) + " of " +
                   std::to_string(h.image_size) + " bytes present";
        }
        // A zero image size means that the stream runs to the end of the file. The walk checks it
        // with a sink that paints nothing, and its verdict is the result.
        const std::size_t length = h.image_size == 0 ? bytes.size() - h.data_offset : h.image_size;
        NoPixels check_only;
        return WalkRle8(bytes.subspan(h.data_offset, length), h.width, rows, check_only);
    }
    // The stride includes the padding: 5 pixels at 24 bits are 15 bytes, stored as 16. Extra bytes
    // after the last row are not a fault.
    const std::size_t row_bytes = RowStride(static_cast<std::size_t>(h.width), h.bits);
    const std::size_t needed = row_bytes * static_cast<std::size_t>(rows);
    if (needed > bytes.size() - h.data_offset) {
        return "pixel data truncated: " + std::to_string(bytes.size() - h.data_offset) + " of " +
               std::to_string(needed) + " bytes present";
    }
    return std::nullopt;
}

}  // namespace tk
