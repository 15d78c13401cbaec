#pragma once
// A single-image 32 x 32, 16-colour icon file: directory, 40-byte header, the standard palette,
// the 4-bit colour image and the 1-bit AND mask, all bottom-up.

#include <QImage>
#include <cstdint>
#include <vector>

namespace art {

inline constexpr int kIconSide = 32;

// `image` is 32 x 32; fully transparent pixels become mask pixels, every other pixel must be
// one of the standard 16 colours. Throws std::runtime_error otherwise.
std::vector<std::uint8_t> WriteIco16(const QImage& image);

}  // namespace art
