#pragma once
// The layout of a Windows bitmap file, shared by its check, its decoder and the tool that writes
// the program's pictures: the field readers, the header as one parse, and the constants of the
// formats the program reads.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tk::bmp {

inline constexpr std::uint32_t kFileHeaderSize = 14;
// The plain info header, the one the program's pictures carry; the V4 and V5 headers extend it.
inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr std::uint32_t kV4HeaderSize = 108;
inline constexpr std::uint32_t kV5HeaderSize = 124;
inline constexpr std::uint32_t kCompressionRgb = 0;
inline constexpr std::uint32_t kCompressionRle8 = 1;
inline constexpr std::uint32_t kMaxTableEntries = 256;
inline constexpr std::uint32_t kTableEntrySize = 4;  // blue, green, red, unused

// RLE8: a zero count escapes, and the next byte says what follows.
inline constexpr std::uint8_t kEscape = 0;
inline constexpr std::uint8_t kEscEndOfLine = 0;
inline constexpr std::uint8_t kEscEndOfBitmap = 1;
inline constexpr std::uint8_t kEscDelta = 2;

// Little-endian fields; the caller has checked that they lie inside `b`.
inline std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

inline std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Bytes a stored row takes: rows are padded to whole 32-bit words.
inline std::size_t RowStride(std::size_t width, std::size_t bits) {
    return (width * bits + 31) / 32 * 4;
}

// The fields of the file header and the info header that the program looks at. A negative
// height means the rows are stored top-down.
struct Header {
    std::uint32_t data_offset;
    std::uint32_t header_size;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t planes;
    std::uint16_t bits;
    std::uint32_t compression;
    std::uint32_t image_size;
    std::uint32_t colours_used;
};

// The info header that starts at `at`; `b` holds at least kInfoHeaderSize bytes from there.
inline Header ReadInfoHeader(std::span<const std::uint8_t> b, std::size_t at,
                             std::uint32_t data_offset) {
    return Header{
        .data_offset = data_offset,
        .header_size = U32(b, at),
        .width = static_cast<std::int32_t>(U32(b, at + 4)),
        .height = static_cast<std::int32_t>(U32(b, at + 8)),
        .planes = U16(b, at + 12),
        .bits = U16(b, at + 14),
        .compression = U32(b, at + 16),
        .image_size = U32(b, at + 20),
        .colours_used = U32(b, at + 32),
    };
}

// A bitmap file; `b` holds at least kFileHeaderSize + kInfoHeaderSize bytes.
inline Header ReadHeader(std::span<const std::uint8_t> b) {
    return ReadInfoHeader(b, kFileHeaderSize, U32(b, 10));
}

// The colour table's entries: all of them for a zero count, as the format has it.
inline std::uint32_t TableEntries(const Header& h) {
    return h.colours_used == 0 ? kMaxTableEntries : h.colours_used;
}

}  // namespace tk::bmp
