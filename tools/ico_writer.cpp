#include "ico_writer.h"

#include <stdexcept>

#include "byte_writer.h"
#include "indexed_image.h"
#include "standard_palette.h"
#include "toolkit/bmp_format.h"

namespace art {

namespace {

constexpr std::uint32_t kDirectorySize = 6 + 16;
using tk::bmp::kInfoHeaderSize;
constexpr std::uint32_t kColours = 16;
constexpr std::uint32_t kXorRowBytes = kIconSide / 2;  // two pixels a byte, already word aligned
constexpr std::uint32_t kAndRowBytes = kIconSide / 8;  // 4 bytes, already word aligned
constexpr std::uint32_t kXorSize = kXorRowBytes * kIconSide;
constexpr std::uint32_t kAndSize = kAndRowBytes * kIconSide;
constexpr std::uint32_t kImageSize =
    kInfoHeaderSize + kColours * tk::bmp::kTableEntrySize + kXorSize + kAndSize;

}  // namespace

std::vector<std::uint8_t> WriteIco16(const QImage& image) {
    if (image.width() != kIconSide || image.height() != kIconSide) {
        throw std::runtime_error("the icon must be 32 x 32 pixels");
    }
    const IndexedImage indexed = ToIndexedWith(image, StandardPalette16());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    auto transparent = [&](int x, int y) { return qAlpha(argb.pixel(x, y)) == 0; };

    ByteWriter w;
    w.U16(0);  // reserved
    w.U16(1);  // type: icon
    w.U16(1);  // one image
    w.U8(kIconSide);
    w.U8(kIconSide);
    w.U8(kColours);
    w.U8(0);   // reserved
    w.U16(1);  // planes
    w.U16(4);  // bits per pixel
    w.U32(kImageSize);
    w.U32(kDirectorySize);

    w.U32(kInfoHeaderSize);
    w.I32(kIconSide);
    w.I32(kIconSide * 2);  // the colour image and the mask stacked
    w.U16(1);
    w.U16(4);
    w.U32(tk::bmp::kCompressionRgb);
    w.U32(kXorSize + kAndSize);
    w.I32(0);
    w.I32(0);
    w.U32(kColours);
    w.U32(0);
    for (QRgb c : StandardPalette16()) {
        w.U8(static_cast<std::uint8_t>(qBlue(c)));
        w.U8(static_cast<std::uint8_t>(qGreen(c)));
        w.U8(static_cast<std::uint8_t>(qRed(c)));
        w.U8(0);
    }
    // Under a mask pixel the colour image is black, so the screen shows through unchanged.
    for (int y = kIconSide - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSide; x += 2) {
            const std::uint8_t left = transparent(x, y) ? 0 : indexed.At(x, y);
            const std::uint8_t right = transparent(x + 1, y) ? 0 : indexed.At(x + 1, y);
            w.U8(static_cast<std::uint8_t>(left << 4 | right));
        }
    }
    for (int y = kIconSide - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSide; x += 8) {
            std::uint8_t bits = 0;
            for (int b = 0; b < 8; ++b) {
                if (transparent(x + b, y)) {
                    bits |= static_cast<std::uint8_t>(0x80 >> b);
                }
            }
            w.U8(bits);
        }
    }
    return w.Take();
}

}  // namespace art
