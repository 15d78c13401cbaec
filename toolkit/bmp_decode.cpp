/*
 * Turns bitmap and icon bytes into 32-bit images. DecodeCheckedBmp trusts its input to have passed
 * FindBmpFault and picks one of three paths: direct 24-bit rows, 8-bit rows through a colour
 * table, or an RLE8 walk that calls Rle8Painter for each run. DecodeIcon gets no such check
 * beforehand, so it validates everything itself and returns nothing for what it does not handle.
 * All paths find their target row through RowOf, which hides the stored row order.
 */
#include "toolkit/bmp_decode.h"

#include <algorithm>
#include <array>

#include "toolkit/bmp_format.h"
#include "toolkit/rle8_walk.h"

namespace tk {
namespace {

using namespace bmp;

constexpr std::size_t kTableEntries = kMaxTableEntries;

// Rows are stored bottom-up unless the height is negative.
QRgb* RowOf(QImage& image, int stored_row, bool bottom_up) {
    // In a bottom-up picture 48 rows high, stored row 0 goes to y = 47 and stored row 47 to y = 0.
    const int y = bottom_up ? image.height() - 1 - stored_row : stored_row;
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

void DecodeRgb24(std::span<const std::uint8_t> data, QImage& image, bool bottom_up) {
    const int width = image.width();
    const std::size_t stride = RowStride(static_cast<std::size_t>(width), 24);
    for (int row = 0; row < image.height(); ++row) {
        const std::uint8_t* in = data.data() + stride * static_cast<std::size_t>(row);
        QRgb* out = RowOf(image, row, bottom_up);
        // The file stores blue, green, red, so the bytes are taken in reverse. Row padding is
        // never read, since each row starts afresh at a multiple of the stride.
        for (int x = 0; x < width; ++x, in += 3) {
            out[x] = qRgb(in[2], in[1], in[0]);
        }
    }
}

void DecodeIndexed(std::span<const std::uint8_t> data, const std::array<QRgb, kTableEntries>& table,
                   QImage& image, bool bottom_up) {
    const int width = image.width();
    const std::size_t stride = RowStride(static_cast<std::size_t>(width), 8);
    for (int row = 0; row < image.height(); ++row) {
        const std::uint8_t* in = data.data() + stride * static_cast<std::size_t>(row);
        QRgb* out = RowOf(image, row, bottom_up);
        for (int x = 0; x < width; ++x) {
            // No range check is needed: a byte cannot exceed 255 and the table has 256 slots.
            // Indices beyond the file's own colour count find a zero entry.
            out[x] = table[in[x]];
        }
    }
}

// Paints what the walk hands on; the walk has kept every run inside its row.
class Rle8Painter {
  public:
    Rle8Painter(const std::array<QRgb, kTableEntries>& table, QImage& image)
        : table_(table), image_(image) {}

    void Run(std::int64_t x, std::int64_t y, std::uint8_t count, std::uint8_t index) {
        // Always bottom-up, because the check refuses top-down RLE8; y counts stored rows from the
        // bottom of the picture.
        std::fill_n(RowOf(image_, static_cast<int>(y), true) + x, count, table_[index]);
    }

    void Absolute(std::int64_t x, std::int64_t y, std::span<const std::uint8_t> indices) {
        QRgb* out = RowOf(image_, static_cast<int>(y), true) + x;
        for (const std::uint8_t index : indices) {
            *out++ = table_[index];
        }
    }

  private:
    // Both are references, so the painter must not outlive the table and image of its caller.
    const std::array<QRgb, kTableEntries>& table_;
    QImage& image_;
};

}  // namespace

BmpSize CheckedBmpSize(std::span<const std::uint8_t> bytes) {
    const Header h = ReadHeader(bytes);
    return {h.width, h.height < 0 ? -h.height : h.height};
}

QImage DecodeCheckedBmp(std::span<const std::uint8_t> bytes) {
    const Header h = ReadHeader(bytes);
    const BmpSize size = CheckedBmpSize(bytes);
    QImage image(size.width, size.height, QImage::Format_RGB32);
    // The check has shown that the offset lies within the file, which subspan requires.
    const std::span<const std::uint8_t> data = bytes.subspan(h.data_offset);
    if (h.bits == 24) {
        DecodeRgb24(data, image, h.height > 0);
        return image;
    }

    std::array<QRgb, kTableEntries> table{};
    // The table follows the whole header, so its start depends on the header's size: byte 54 for
    // the plain one, 138 for V5.
    const std::size_t table_at = kFileHeaderSize + h.header_size;
    for (std::size_t i = 0; i < TableEntries(h); ++i) {
        const std::size_t at = table_at + kTableEntrySize * i;
        table[i] = qRgb(bytes[at + 2], bytes[at + 1], bytes[at]);
    }
    if (h.compression == kCompressionRle8) {
        // Pixels that the stream skips, with a delta or an early end of line, keep this colour.
        image.fill(table[0]);
        Rle8Painter painter(table, image);
        // Takes the stream's length by the same rule as the check, so both walk the same bytes.
        // The walk's verdict is dropped here, as the check has already acted on it.
        WalkRle8(h.image_size == 0 ? data : data.first(h.image_size), size.width, size.height,
                 painter);
    } else {
        DecodeIndexed(data, table, image, h.height > 0);
    }
    return image;
}

std::optional<QImage> DecodeIcon(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kIconHeader = 6;
    constexpr std::size_t kEntrySize = 16;
    // The file must hold the 6-byte header and one 16-byte entry, 22 bytes, before any field is
    // read. The fields must be 0, then 1 for an icon, then a nonzero image count.
    if (bytes.size() < kIconHeader + kEntrySize || U16(bytes, 0) != 0 || U16(bytes, 2) != 1 ||
        U16(bytes, 4) == 0) {
        return std::nullopt;
    }
    const std::uint32_t length = U32(bytes, kIconHeader + 8);
    const std::uint32_t offset = U32(bytes, kIconHeader + 12);
    // The offset is compared first so that the subtraction cannot wrap. The minimum length lets
    // ReadInfoHeader read its 40 bytes.
    if (offset > bytes.size() || length > bytes.size() - offset || length < kInfoHeaderSize) {
        return std::nullopt;
    }
    const std::span<const std::uint8_t> dib = bytes.subspan(offset, length);
    // An icon's image is an info header without a file header, its height the colour rows and
    // the mask rows together; its pixels follow its colour table.
    const Header h = ReadInfoHeader(dib, 0, 0);
    const std::int32_t width = h.width;
    const std::int32_t both_heights = h.height;
    const std::uint16_t bits = h.bits;
    const std::uint32_t colours_used = h.colours_used;
    // These limits also protect the arithmetic below: sides of at most 256 keep the sums small,
    // and at most 1 << bits colours fit the table. The doubled height must be even to split into
    // colour and mask rows.
    if (h.header_size != kInfoHeaderSize || h.planes != 1 || h.compression != kCompressionRgb ||
        (bits != 1 && bits != 4 && bits != 8) || width <= 0 || width > 256 || both_heights <= 0 ||
        both_heights % 2 != 0 || both_heights / 2 > 256 || colours_used > (1u << bits)) {
        return std::nullopt;
    }
    const int height = both_heights / 2;
    const std::size_t entries = colours_used == 0 ? (1u << bits) : colours_used;
    const std::size_t colour_stride = RowStride(static_cast<std::size_t>(width), bits);
    const std::size_t mask_stride = RowStride(static_cast<std::size_t>(width), 1);
    // For a 32 x 32 icon of 4 bits with a full table, the colours start at 40 + 4 * 16 = 104, the
    // mask at 104 + 16 * 32 = 616, and the mask ends at 616 + 4 * 32 = 744.
    const std::size_t colours_at = kInfoHeaderSize + kTableEntrySize * entries;
    const std::size_t mask_at = colours_at + colour_stride * static_cast<std::size_t>(height);
    // The mask comes last, so this one test covers the colour table and the colour rows as well.
    if (mask_at + mask_stride * static_cast<std::size_t>(height) > dib.size()) {
        return std::nullopt;
    }
    std::array<QRgb, kTableEntries> table{};
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = kInfoHeaderSize + kTableEntrySize * i;
        table[i] = qRgb(dib[at + 2], dib[at + 1], dib[at]);
    }
    QImage image(width, height, QImage::Format_ARGB32);
    for (int row = 0; row < height; ++row) {  // bottom-up, like every bitmap
        const std::uint8_t* colours = dib.data() + colours_at + colour_stride * row;
        const std::uint8_t* mask = dib.data() + mask_at + mask_stride * row;
        QRgb* out = RowOf(image, row, true);
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 2 gives bit 8,
            // so byte 1 shifted by 4, its upper half; x = 3 gives bit 12, so byte 1 shifted by 0,
            // its lower half.
            const int index = (colours[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
            const bool transparent = (mask[x / 8] >> (7 - x % 8)) & 1;
            // A set mask bit makes the pixel transparent whatever its colour. Table colours are
            // opaque, but an index past the stored entries finds zero, which is transparent in
            // this format too.
            out[x] = transparent ? qRgba(0, 0, 0, 0) : table[static_cast<std::size_t>(index)];
        }
    }
    return image;
}

}  // namespace tk
