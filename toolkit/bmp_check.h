#pragma once
// Structural check of a Windows bitmap before it is decoded. The decoder accepts some broken
// files silently (a truncated RLE8 stream decodes to a half-black picture, a run past the row
// end wraps or is dropped), and the show would then present a damaged picture as if it were
// fine; the check turns every such file into a clear error instead.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tk {

// True when the bytes carry the bitmap signature, so FindBmpFault applies to them.
bool LooksLikeBmp(std::span<const std::uint8_t> bytes);

// What is wrong with the bitmap, or nothing when it is well formed. The encodings the program
// reads are 24 bits per pixel uncompressed and 8 bits per pixel, uncompressed or RLE8; any other
// encoding is reported as unsupported.
std::optional<std::string> FindBmpFault(std::span<const std::uint8_t> bytes);

}  // namespace tk
