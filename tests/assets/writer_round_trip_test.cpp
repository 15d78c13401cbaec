// The drawing tool's writers against the program's loader: what the tool drew, after its
// palette, is exactly what the loader decodes, for the real pictures and for rows built to
// hit every branch of the RLE8 encoder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <random>

#include "artwork.h"
#include "bmp_writer.h"
#include "quantise.h"
#include "rle8_encoder.h"
#include "toolkit/bmp_check.h"
#include "toolkit/picture.h"

namespace {

tk::Picture Decode(const std::vector<std::uint8_t>& bytes) {
    return tk::Picture::FromData(bytes, "round trip");
}

// Counts differing pixels rather than stopping at the first, so a failure shows how much broke.
int DifferingPixels(const QImage& expected, const QImage& actual) {
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) {
        return -1;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += (a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u);
        }
    }
    return differing;
}

TEST(PictureRoundTrip, EveryPictureDecodesToWhatTheToolDrew) {
    for (int row = 0; row < art::kPictureCount; ++row) {
        const art::Asset& asset = art::Assets()[static_cast<std::size_t>(row)];
        SCOPED_TRACE(asset.file_name);
        const QImage drawn = asset.draw();
        if (asset.encoding == art::Encoding::Rle8) {
            const art::IndexedImage indexed = art::Quantise(drawn);
            const tk::Picture decoded = Decode(art::WriteBmpRle8(indexed));
            EXPECT_EQ(DifferingPixels(art::FromIndexed(indexed), decoded.Image()), 0);
        } else {
            EXPECT_EQ(DifferingPixels(drawn, Decode(art::WriteBmp24(drawn)).Image()), 0);
        }
    }
}

// Mean error per colour channel, in levels of 0 to 255.
double MeanChannelError(const QImage& expected, const QImage& actual) {
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (3.0 * a.width() * a.height());
}

// The round trip above compares against the palette the tool chose; this checks that palette
// against the drawing itself. The flat areas keep their exact colours, so only antialiased
// edges may move, each to a near entry: a picture that changed visibly would fail here.
TEST(PictureRoundTrip, QuantisingStaysCloseToTheDrawing) {
    constexpr double kMaxMeanError = 1.0;
    constexpr int kFlatAreaPixels = 100;
    for (int row = 0; row < art::kPictureCount; ++row) {
        const art::Asset& asset = art::Assets()[static_cast<std::size_t>(row)];
        if (asset.encoding != art::Encoding::Rle8) {
            continue;
        }
        SCOPED_TRACE(asset.file_name);
        const QImage drawn = asset.draw();
        const art::IndexedImage indexed = art::Quantise(drawn);
        EXPECT_LT(MeanChannelError(drawn, art::FromIndexed(indexed)), kMaxMeanError);
        // Every colour that covers an area of its own keeps an exact entry.
        std::map<QRgb, int> counts;
        const QImage rgb = drawn.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x) {
                ++counts[rgb.pixel(x, y) | 0xFF000000u];
            }
        }
        for (const auto& [colour, count] : counts) {
            if (count >= kFlatAreaPixels) {
                EXPECT_NE(std::find(indexed.palette.begin(), indexed.palette.end(), colour),
                          indexed.palette.end())
                    << std::hex << colour << " covers " << std::dec << count << " pixels";
            }
        }
    }
}

struct RowCase {
    const char* name;
    int width;
    int height;
    std::function<std::uint8_t(int x, int y)> index;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

std::uint8_t Noise(int x, int y) {
    // A fixed generator per pixel position, so the case is the same on every run.
    std::mt19937 gen(static_cast<std::uint32_t>(y * 1000 + x));
    return static_cast<std::uint8_t>(gen() % 256);
}

class Rle8Encoder : public testing::TestWithParam<RowCase> {};

TEST_P(Rle8Encoder, StreamIsWellFormedAndDecodesExactly) {
    const RowCase& c = GetParam();
    art::IndexedImage image;
    image.width = c.width;
    image.height = c.height;
    for (int i = 0; i < 256; ++i) {
        image.palette.push_back(qRgb(i, (i * 7) % 256, 255 - i));
    }
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            image.pixels.push_back(c.index(x, y));
        }
    }
    const std::vector<std::uint8_t> file = art::WriteBmpRle8(image);
    const std::optional<std::string> fault = tk::FindBmpFault(file);
    EXPECT_FALSE(fault.has_value()) << *fault;
    ASSERT_GE(file.size(), 1080u);
    EXPECT_EQ(file[file.size() - 2], 0);
    EXPECT_EQ(file[file.size() - 1], 1);  // end of bitmap closes the stream
    EXPECT_EQ(DifferingPixels(art::FromIndexed(image), Decode(file).Image()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Rle8Encoder,
    testing::Values(
        RowCase{"one_colour_longer_than_a_run", 300, 4, [](int, int) { return std::uint8_t{7}; }},
        RowCase{"exactly_255", 255, 2, [](int, int) { return std::uint8_t{9}; }},
        RowCase{"exactly_256", 256, 2, [](int, int) { return std::uint8_t{9}; }},
        RowCase{"alternating_even_width", 300, 3,
                [](int x, int) { return static_cast<std::uint8_t>(x % 2); }},
        RowCase{"alternating_odd_width", 301, 3,
                [](int x, int) { return static_cast<std::uint8_t>(x % 2 + 4); }},
        RowCase{"literal_stretch_longer_than_255", 600, 2,
                [](int x, int) { return static_cast<std::uint8_t>(x % 256); }},
        RowCase{"pairs_and_triples", 300, 3,
                [](int x, int) { return static_cast<std::uint8_t>((x / 2) % 3 + (x / 3) % 2); }},
        RowCase{"single_pixel", 1, 1, [](int, int) { return std::uint8_t{200}; }},
        RowCase{"two_pixels", 2, 3, [](int x, int y) { return static_cast<std::uint8_t>(x + y); }},
        RowCase{"index_zero_everywhere", 300, 200, [](int, int) { return std::uint8_t{0}; }},
        RowCase{"noise", 300, 20, Noise}),
    [](const testing::TestParamInfo<RowCase>& param_info) {
        return std::string(param_info.param.name);
    });

}  // namespace
