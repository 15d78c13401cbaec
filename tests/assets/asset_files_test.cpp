// The committed pictures and icon, read back from the resources that the program is built
// with: every header field the program's loader and the outside world rely on.

#include <gtest/gtest.h>

#include <QImage>
#include <array>

#include "assets/asset_paths.h"
#include "bytes.h"
#include "standard_palette.h"
#include "toolkit/picture.h"

namespace {

using asset_test::I32;
using asset_test::ReadAll;
using asset_test::U16;
using asset_test::U32;

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr std::uint32_t kRgb24FileSize = 180054;
constexpr std::uint32_t kRle8DataOffset = 1078;
constexpr std::int32_t kPixelsPerMetre = 3779;
constexpr std::size_t kIconFileSize = 766;

// Rows 0, 2, 4 and 5 are stored in 24 bits, the others in RLE8.
constexpr std::array<bool, 9> kRle8Row = {false, true, false, true, false, false, true, true, true};

class PictureFile : public testing::TestWithParam<int> {};

TEST_P(PictureFile, HeaderFieldsMatchItsEncoding) {
    const int row = GetParam();
    const std::vector<std::uint8_t> b = ReadAll(assets::kPicturePaths[row]);
    ASSERT_GE(b.size(), 54u) << assets::kPicturePaths[row] << " missing from the resources";

    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 6), 0u);  // reserved
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(I32(b, 18), kWidth);
    EXPECT_EQ(I32(b, 22), kHeight);  // positive: bottom-up
    EXPECT_EQ(U16(b, 26), 1);
    EXPECT_EQ(I32(b, 38), kPixelsPerMetre);
    EXPECT_EQ(I32(b, 42), kPixelsPerMetre);
    EXPECT_EQ(U32(b, 46), 0u);
    EXPECT_EQ(U32(b, 50), 0u);

    if (kRle8Row[static_cast<std::size_t>(row)]) {
        EXPECT_EQ(U16(b, 28), 8);
        EXPECT_EQ(U32(b, 30), 1u);
        EXPECT_EQ(U32(b, 10), kRle8DataOffset);
        EXPECT_EQ(U32(b, 34), b.size() - kRle8DataOffset);
        for (std::size_t entry = 0; entry < 256; ++entry) {
            EXPECT_EQ(b[54 + entry * 4 + 3], 0) << "colour table entry " << entry;
        }
        // Run-length coding has to pay: well under the 60000 bytes of the plain 8-bit picture.
        EXPECT_LT(b.size() - kRle8DataOffset, 60000u / 2);
    } else {
        EXPECT_EQ(U16(b, 28), 24);
        EXPECT_EQ(U32(b, 30), 0u);
        EXPECT_EQ(U32(b, 10), 54u);
        EXPECT_EQ(U32(b, 34), 0u);
        EXPECT_EQ(b.size(), kRgb24FileSize);
    }
}

TEST_P(PictureFile, DecodesTo300By200) {
    const char* path = assets::kPicturePaths[GetParam()];
    const tk::Picture picture = tk::Picture::FromFile(path);
    EXPECT_EQ(picture.WidthPx(), kWidth);
    EXPECT_EQ(picture.HeightPx(), kHeight);
    EXPECT_EQ(picture.Name(), path);
}

INSTANTIATE_TEST_SUITE_P(AllRows, PictureFile, testing::Range(0, 9));

TEST(IconFile, HeaderFields) {
    const std::vector<std::uint8_t> b = ReadAll(assets::kIconPath);
    ASSERT_EQ(b.size(), kIconFileSize);
    EXPECT_EQ(U16(b, 0), 0);  // reserved
    EXPECT_EQ(U16(b, 2), 1);  // icon
    EXPECT_EQ(U16(b, 4), 1);  // one image
    EXPECT_EQ(b[6], 32);
    EXPECT_EQ(b[7], 32);
    EXPECT_EQ(b[8], 16);
    EXPECT_EQ(U32(b, 14), 744u);
    EXPECT_EQ(U32(b, 18), 22u);

    EXPECT_EQ(U32(b, 22), 40u);
    EXPECT_EQ(I32(b, 26), 32);
    EXPECT_EQ(I32(b, 30), 64);  // colour image and mask
    EXPECT_EQ(U16(b, 34), 1);
    EXPECT_EQ(U16(b, 36), 4);
    EXPECT_EQ(U32(b, 38), 0u);
    EXPECT_EQ(U32(b, 54), 16u);
    const auto& standard = art::StandardPalette16();
    for (std::size_t i = 0; i < 16; ++i) {
        const std::size_t at = 62 + i * 4;
        EXPECT_EQ(qRgb(b[at + 2], b[at + 1], b[at]), standard[i]) << "palette entry " << i;
        EXPECT_EQ(b[at + 3], 0);
    }
}

// The mask is what makes the icon a star rather than a square: the decoded alpha has to follow
// the AND mask stored in the file, bit for bit.
TEST(IconFile, DecodesTo32By32WithItsMask) {
    const std::vector<std::uint8_t> b = ReadAll(assets::kIconPath);
    ASSERT_EQ(b.size(), kIconFileSize);
    const tk::Picture icon = tk::Picture::FromFile(assets::kIconPath);
    ASSERT_EQ(icon.WidthPx(), 32);
    ASSERT_EQ(icon.HeightPx(), 32);
    ASSERT_TRUE(icon.Image().hasAlphaChannel());

    constexpr std::size_t kMaskAt = 22 + 40 + 64 + 512;
    int transparent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const std::size_t row = kMaskAt + static_cast<std::size_t>(31 - y) * 4;
            const bool masked = (b[row + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
            transparent += masked;
            EXPECT_EQ(qAlpha(icon.Image().pixel(x, y)), masked ? 0 : 255) << x << "," << y;
        }
    }
    EXPECT_GT(transparent, 100);
    EXPECT_LT(transparent, 1024 - 100);
}

}  // namespace
