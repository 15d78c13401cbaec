#include "bmp_writer.h"

#include <stdexcept>

#include "byte_writer.h"
#include "rle8_encoder.h"
#include "toolkit/bmp_format.h"

namespace art {

namespace {

using tk::bmp::kCompressionRgb;
using tk::bmp::kCompressionRle8;
using tk::bmp::kFileHeaderSize;
using tk::bmp::kInfoHeaderSize;
constexpr std::uint32_t kTableEntries = tk::bmp::kMaxTableEntries;
constexpr std::uint32_t kTableSize = kTableEntries * tk::bmp::kTableEntrySize;
// 96 dots per inch, the resolution Windows itself writes into bitmaps.
constexpr std::int32_t kPixelsPerMetre = 3779;

void FileHeader(ByteWriter& w, std::uint32_t file_size, std::uint32_t data_offset) {
    w.U8('B');
    w.U8('M');
    w.U32(file_size);
    w.U16(0);
    w.U16(0);
    w.U32(data_offset);
}

void InfoHeader(ByteWriter& w, int width, int height, std::uint16_t bits, std::uint32_t compression,
                std::uint32_t image_size) {
    w.U32(kInfoHeaderSize);
    w.I32(width);
    w.I32(height);  // positive: bottom-up
    w.U16(1);       // planes
    w.U16(bits);
    w.U32(compression);
    w.U32(image_size);
    w.I32(kPixelsPerMetre);
    w.I32(kPixelsPerMetre);
    w.U32(0);  // colours used: 0 means the full table for 8 bits, none for 24
    w.U32(0);  // colours important: all
}

}  // namespace

std::vector<std::uint8_t> WriteBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    const auto row_bytes =
        static_cast<std::uint32_t>(tk::bmp::RowStride(static_cast<std::size_t>(width), 24));
    const std::uint32_t data_offset = kFileHeaderSize + kInfoHeaderSize;
    const std::uint32_t file_size = data_offset + row_bytes * static_cast<std::uint32_t>(height);

    ByteWriter w;
    FileHeader(w, file_size, data_offset);
    InfoHeader(w, width, height, 24, kCompressionRgb, 0);
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            w.U8(static_cast<std::uint8_t>(qBlue(line[x])));
            w.U8(static_cast<std::uint8_t>(qGreen(line[x])));
            w.U8(static_cast<std::uint8_t>(qRed(line[x])));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(width) * 3; pad < row_bytes; ++pad) {
            w.U8(0);
        }
    }
    return w.Take();
}

std::vector<std::uint8_t> WriteBmpRle8(const IndexedImage& image) {
    if (image.palette.size() > kTableEntries) {
        throw std::runtime_error("RLE8 bitmap with more than 256 colours");
    }
    // Encoded before any header is written, because its length goes into both the file size and
    // the image size.
    const std::vector<std::uint8_t> data = EncodeRle8(image);
    const std::uint32_t data_offset = kFileHeaderSize + kInfoHeaderSize + kTableSize;
    const auto data_size = static_cast<std::uint32_t>(data.size());

    ByteWriter w;
    FileHeader(w, data_offset + data_size, data_offset);
    InfoHeader(w, image.width, image.height, 8, kCompressionRle8, data_size);
    // All 256 entries are written however short the palette is, which keeps the data offset
    // constant at 14 + 40 + 1024 = 1078.
    for (std::uint32_t i = 0; i < kTableEntries; ++i) {
        const QRgb c = i < image.palette.size() ? image.palette[i] : 0;
        w.U8(static_cast<std::uint8_t>(qBlue(c)));
        w.U8(static_cast<std::uint8_t>(qGreen(c)));
        w.U8(static_cast<std::uint8_t>(qRed(c)));
        w.U8(0);
    }
    w.Bytes(data);
    return w.Take();
}

}  // namespace art
