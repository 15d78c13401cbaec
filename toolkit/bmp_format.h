#pragma once
// The layout of a Windows bitmap file, shared by its check and its decoder: field readers and
// the constants of the formats the program reads.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tk::bmp {

inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::uint32_t kCompressionRgb = 0;
inline constexpr std::uint32_t kCompressionRle8 = 1;
inline constexpr std::uint32_t kMaxTableEntries = 256;

// RLE8 escapes: a zero count followed by one of these.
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

}  // namespace tk::bmp
