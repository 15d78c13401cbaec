#include "toolkit/bmp_decode.h"

#include <algorithm>
#include <array>

#include "toolkit/bmp_format.h"

namespace tk {
namespace {

using namespace bmp;

constexpr std::size_t kTableEntries = kMaxTableEntries;

// Rows are stored bottom-up unless the height is negative.
QRgb* RowOf(QImage& image, int stored_row, bool bottom_up) {
    const int y = bottom_up ? image.height() - 1 - stored_row : stored_row;
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

void DecodeRgb24(std::span<const std::uint8_t> data, QImage& image, bool bottom_up) {
    const int width = image.width();
    const std::size_t stride = (static_cast<std::size_t>(width) * 24 + 31) / 32 * 4;
    for (int row = 0; row < image.height(); ++row) {
        const std::uint8_t* in = data.data() + stride * static_cast<std::size_t>(row);
        QRgb* out = RowOf(image, row, bottom_up);
        for (int x = 0; x < width; ++x, in += 3) {
            out[x] = qRgb(in[2], in[1], in[0]);
        }
    }
}

void DecodeIndexed(std::span<const std::uint8_t> data, const std::array<QRgb, kTableEntries>& table,
                   QImage& image, bool bottom_up) {
    const int width = image.width();
    const std::size_t stride = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    for (int row = 0; row < image.height(); ++row) {
        const std::uint8_t* in = data.data() + stride * static_cast<std::size_t>(row);
        QRgb* out = RowOf(image, row, bottom_up);
        for (int x = 0; x < width; ++x) {
            out[x] = table[in[x]];
        }
    }
}

void DecodeRle8(std::span<const std::uint8_t> data, const std::array<QRgb, kTableEntries>& table,
                QImage& image) {
    image.fill(table[0]);
    int x = 0;
    int row = 0;
    std::size_t at = 0;
    while (at + 2 <= data.size()) {
        const std::uint8_t count = data[at];
        const std::uint8_t code = data[at + 1];
        at += 2;
        if (count > 0) {
            std::fill_n(RowOf(image, row, true) + x, count, table[code]);
            x += count;
        } else if (code == kEscEndOfLine) {
            ++row;
            x = 0;
        } else if (code == kEscEndOfBitmap) {
            return;
        } else if (code == kEscDelta) {
            x += data[at];
            row += data[at + 1];
            at += 2;
        } else {  // absolute run, padded to a 16-bit boundary
            QRgb* out = RowOf(image, row, true) + x;
            for (int i = 0; i < code; ++i) {
                out[i] = table[data[at + static_cast<std::size_t>(i)]];
            }
            x += code;
            at += code + (code % 2u);
        }
    }
}

}  // namespace

BmpSize CheckedBmpSize(std::span<const std::uint8_t> bytes) {
    const auto width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto height = static_cast<std::int32_t>(U32(bytes, 22));
    return {width, height < 0 ? -height : height};
}

QImage DecodeCheckedBmp(std::span<const std::uint8_t> bytes) {
    const std::uint32_t data_offset = U32(bytes, 10);
    const std::uint32_t header_size = U32(bytes, 14);
    const auto width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto height = static_cast<std::int32_t>(U32(bytes, 22));
    const std::uint16_t bits = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    const std::uint32_t image_size = U32(bytes, 34);
    const std::uint32_t colours_used = U32(bytes, 46);

    QImage image(width, height < 0 ? -height : height, QImage::Format_RGB32);
    const std::span<const std::uint8_t> data = bytes.subspan(data_offset);
    if (bits == 24) {
        DecodeRgb24(data, image, height > 0);
        return image;
    }

    std::array<QRgb, kTableEntries> table{};
    const std::size_t entries = colours_used == 0 ? kTableEntries : colours_used;
    const std::size_t table_at = kFileHeaderSize + header_size;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = table_at + 4 * i;
        table[i] = qRgb(bytes[at + 2], bytes[at + 1], bytes[at]);
    }
    if (compression == kCompressionRle8) {
        DecodeRle8(image_size == 0 ? data : data.first(image_size), table, image);
    } else {
        DecodeIndexed(data, table, image, height > 0);
    }
    return image;
}

}  // namespace tk
