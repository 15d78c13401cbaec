// The picture loader: good pictures decode, and every broken one is a PictureError that names
// the picture and says what is wrong, never a blank picture or a crash.

#include "toolkit/picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <initializer_list>
#include <ostream>

#include "assets/asset_paths.h"
#include "bmp_writer.h"
#include "byte_writer.h"
#include "tests/support/temp_dir.h"
#include "toolkit/bmp_check.h"

namespace {

// Builds small bitmaps byte by byte in memory, feeds them to tk::Picture, and checks either the
// decoded pixels or the text of the exception. Compressed inputs come from Rle8File, which wraps a
// stream in valid headers; uncompressed ones come from SmallRgb24, whose bytes the tests then cut
// or patch. Broken input goes through ExpectPictureError, while the parameterised suite also asks
// tk::FindBmpFault about the same bytes. The last two tests use no made-up data: they load the
// built-in pictures and the icon and compare them with what QImage reads.
constexpr int kSmallWidth = 4;
constexpr int kSmallHeight = 2;

// A 4 x 2 RLE8 bitmap around a hand-written stream, the image-size field `size_delta` off from
// the stream's real length.
std::vector<std::uint8_t> Rle8File(std::initializer_list<std::uint8_t> stream,
                                   std::int64_t size_delta = 0,
                                   std::int32_t height = kSmallHeight) {
    art::ByteWriter w;
    const auto length = static_cast<std::uint32_t>(stream.size());
    w.U8('B');
    w.U8('M');
    // The pixel data starts at 14 bytes of file header + 40 of info header + 256 palette entries
    // of 4 bytes = 1078. This total follows the real stream length even when size_delta makes the
    // image-size field disagree.
    w.U32(1078 + length);
    w.U32(0);
    w.U32(1078);
    w.U32(40);
    w.I32(kSmallWidth);
    // A negative height marks a bitmap as stored top row first, which is how the stored_top_down
    // case is made.
    w.I32(height);
    w.U16(1);
    w.U16(8);
    w.U32(1);
    // The sum is taken in 64 bits before narrowing. With an 8-byte stream and a delta of 10 the
    // field claims 18 bytes while only 8 follow.
    w.U32(static_cast<std::uint32_t>(length + size_delta));
    w.I32(3779);
    w.I32(3779);
    // Zero colours used means the full palette for the bit depth, so all 256 entries must follow.
    w.U32(0);
    w.U32(0);
    for (int i = 0; i < 256; ++i) {
        // Entry i is the grey (i, i, i), so a test can read a palette index straight off a decoded
        // pixel: index 5 comes out as qRgb(5, 5, 5).
        w.U32(static_cast<std::uint32_t>(i * 0x010101));
    }
    for (std::uint8_t b : stream) {
        w.U8(b);
    }
    return w.Take();
}

// Passes only if decoding throws a PictureError whose message contains both the name and the
// reason as substrings. Another exception type is not caught here, so it fails the calling test.
void ExpectPictureError(const std::vector<std::uint8_t>& bytes, const std::string& name,
                        const std::string& reason) {
    try {
        tk::Picture::FromData(bytes, name);
        ADD_FAILURE() << "decoded a broken picture";
    } catch (const tk::PictureError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(name), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
}

// Rows are stored bottom first, so the first run lands at y = 1. The absolute run holds four
// bytes, an even count, and therefore needs no padding byte before the end-of-bitmap pair 0, 1.
TEST(PictureLoader, HandWrittenRle8StreamDecodes) {
    // Bottom row: four pixels of index 5; top row: an absolute run 1, 2, 3, 4.
    const tk::Picture p =
        tk::Picture::FromData(Rle8File({4, 5, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1}), "small");
    ASSERT_EQ(p.WidthPx(), kSmallWidth);
    ASSERT_EQ(p.HeightPx(), kSmallHeight);
    EXPECT_EQ(p.Image().pixel(0, 1), qRgb(5, 5, 5));
    EXPECT_EQ(p.Image().pixel(3, 1), qRgb(5, 5, 5));
    EXPECT_EQ(p.Image().pixel(0, 0), qRgb(1, 1, 1));
    EXPECT_EQ(p.Image().pixel(3, 0), qRgb(4, 4, 4));
}

TEST(PictureLoader, PixelsThatAnRle8StreamSkipsTakeTheFirstColour) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        QRgb top[kSmallWidth];
        QRgb bottom[kSmallWidth];
    };
    // Palette entry 0, the value expected wherever the stream writes nothing. In the delta case
    // the position goes from x = 2 in the bottom row to x = 3 in the top row, which leaves two
    // pixels unwritten below and three above.
    const QRgb k0 = qRgb(0, 0, 0);
    const Case cases[] = {
        // Two pixels, a delta one right and one up, one pixel.
        {"delta",
         Rle8File({2, 5, 0, 2, 1, 1, 1, 7, 0, 1}),
         {k0, k0, k0, qRgb(7, 7, 7)},
         {qRgb(5, 5, 5), qRgb(5, 5, 5), k0, k0}},
        // A row ended after one pixel.
        {"early_end_of_line",
         Rle8File({1, 9, 0, 0, 4, 3, 0, 1}),
         {qRgb(3, 3, 3), qRgb(3, 3, 3), qRgb(3, 3, 3), qRgb(3, 3, 3)},
         {qRgb(9, 9, 9), k0, k0, k0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tk::Picture p = tk::Picture::FromData(c.file, c.name);
        for (int x = 0; x < kSmallWidth; ++x) {
            EXPECT_EQ(p.Image().pixel(x, 0), c.top[x]) << "top, x " << x;
            EXPECT_EQ(p.Image().pixel(x, 1), c.bottom[x]) << "bottom, x " << x;
        }
    }
}

// One malformed file with the text its error must contain. The name serves as test name, as
// printed parameter and as part of the picture name.
struct BrokenStream {
    const char* name;
    std::vector<std::uint8_t> file;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of dumping
// the struct's contents.
void PrintTo(const BrokenStream& c, std::ostream* os) {
    *os << c.name;
}

class MalformedRle8 : public testing::TestWithParam<BrokenStream> {};

TEST_P(MalformedRle8, IsAnErrorNamingThePicture) {
    const BrokenStream& c = GetParam();
    // The checker has to report the fault by itself, apart from the loader's exception.
    EXPECT_TRUE(tk::FindBmpFault(c.file).has_value());
    // The path is only a label here, since the bytes are passed in directly and nothing is opened.
    ExpectPictureError(c.file, std::string(":/assets/") + c.name + ".bmp", c.reason);
}

// Each stream breaks one rule of a 4 x 2 bitmap. Runs of 3 and 2 reach x = 5 in a row of 4, for
// instance, and the third end-of-line has no row left to end. The five-byte absolute run carries a
// padding zero, so its width is the only thing wrong with it.
INSTANTIATE_TEST_SUITE_P(
    Streams, MalformedRle8,
    testing::Values(
        BrokenStream{"no_end_of_bitmap", Rle8File({4, 5, 0, 0, 4, 6}), "without end-of-bitmap"},
        BrokenStream{"truncated_absolute_run", Rle8File({4, 5, 0, 0, 0, 4, 1, 2}),
                     "truncated inside an absolute run"},
        BrokenStream{"truncated_delta", Rle8File({0, 2, 1}), "truncated inside a delta"},
        BrokenStream{"odd_trailing_byte", Rle8File({4, 5, 0, 0, 4, 6, 0}), "truncated"},
        BrokenStream{"run_past_the_row", Rle8File({5, 5, 0, 1}), "run past the end of row 0"},
        BrokenStream{"runs_adding_past_the_row", Rle8File({3, 5, 2, 5, 0, 1}),
                     "run past the end of row 0"},
        BrokenStream{"absolute_run_past_the_row", Rle8File({0, 5, 1, 2, 3, 4, 5, 0, 0, 1}),
                     "absolute run past the end of row 0"},
        BrokenStream{"delta_below_the_bitmap", Rle8File({0, 2, 0, 5, 0, 1}),
                     "delta moves past the bitmap"},
        BrokenStream{"delta_past_the_row", Rle8File({0, 2, 5, 0, 0, 1}),
                     "delta moves past the bitmap"},
        BrokenStream{"end_of_line_past_the_last_row", Rle8File({0, 0, 0, 0, 0, 0, 0, 1}),
                     "end of line after the last row"},
        BrokenStream{"run_after_the_last_row", Rle8File({0, 0, 0, 0, 4, 5, 0, 1}),
                     "run after the last row"},
        BrokenStream{"image_size_beyond_the_file", Rle8File({4, 5, 0, 0, 4, 6, 0, 1}, 10),
                     "RLE8 data truncated"},
        BrokenStream{"stored_top_down", Rle8File({4, 5, 0, 0, 4, 6, 0, 1}, 0, -kSmallHeight),
                     "top-down"}),
    [](const testing::TestParamInfo<BrokenStream>& param_info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique within the suite.
        return std::string(param_info.param.name);
    });

// A row of 30 pixels takes 90 bytes, padded to 92 because bitmap rows are multiples of four, so
// the 20 rows hold 1840 bytes of pixel data.
std::vector<std::uint8_t> SmallRgb24() {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    return art::WriteBmp24(image);
}

TEST(PictureLoader, BrokenBitmapsAreErrors) {
    std::vector<std::uint8_t> truncated = SmallRgb24();
    // Removes a little more than one 92-byte row, so the headers stay whole and only pixel data is
    // missing.
    truncated.resize(truncated.size() - 100);
    ExpectPictureError(truncated, "short.bmp", "pixel data truncated");

    std::vector<std::uint8_t> headers_only = SmallRgb24();
    // The two headers take 54 bytes together, so 30 bytes end inside the second one.
    headers_only.resize(30);
    ExpectPictureError(headers_only, "stub.bmp", "truncated inside its headers");

    std::vector<std::uint8_t> sixteen_bits = SmallRgb24();
    // Offset 28 is the low byte of the bits-per-pixel field; its high byte is already zero, so 24
    // becomes 16.
    sixteen_bits[28] = 16;
    ExpectPictureError(sixteen_bits, "deep.bmp", "unsupported bitmap encoding");

    std::vector<std::uint8_t> zero_width = SmallRgb24();
    // The width is a little-endian field at offset 18. Its value of 30 fits in the low byte, so
    // clearing two bytes makes it 0.
    zero_width[18] = zero_width[19] = 0;
    ExpectPictureError(zero_width, "flat.bmp", "out of range");

    ExpectPictureError({}, "nothing.bmp", "is empty");
    const std::string text = "not a picture at all";
    ExpectPictureError({text.begin(), text.end()}, "words.bmp", "does not decode");
}

TEST(PictureLoader, MissingOrUnreadableFileIsAnErrorNamingIt) {
    try {
        tk::Picture::FromFile(":/assets/no_such_picture.bmp");
        ADD_FAILURE() << "loaded a missing picture";
    } catch (const tk::PictureError& e) {
        EXPECT_NE(std::string(e.what()).find(":/assets/no_such_picture.bmp"), std::string::npos);
    }
    const test_support::TempDir dir("ssw-picture");  // a directory cannot be read as a file
    EXPECT_THROW(tk::Picture::FromFile(dir.Path().string()), tk::PictureError);
}

TEST(PictureLoader, FileOnDiskDecodesAndCopiesShareThePixels) {
    const test_support::TempDir dir("ssw-picture");
    const QString path = QString::fromStdString((dir.Path() / "small.bmp").string());
    const std::vector<std::uint8_t> bytes = SmallRgb24();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Closing flushes QFile's buffer; without it the load below could find an incomplete file.
    file.close();

    const tk::Picture picture = tk::Picture::FromFile(path.toStdString());
    ASSERT_FALSE(picture.IsNull());
    EXPECT_EQ(picture.WidthPx(), 30);
    EXPECT_EQ(picture.HeightPx(), 20);
    EXPECT_EQ(picture.Image().pixel(29, 19), qRgb(10, 200, 30));
    const tk::Picture copy = picture;
    // Equality here means sharing the same pixels, not having equal colours: a copy is equal,
    // while a second load of the same file is not.
    EXPECT_TRUE(copy == picture);
    EXPECT_FALSE(tk::Picture::FromFile(path.toStdString()) == picture);  // a new load, new pixels
    EXPECT_TRUE(tk::Picture().IsNull());
    EXPECT_EQ(tk::Picture().WidthPx(), 0);
}

}  // namespace

// The loader decodes bitmaps itself; Qt's reader, an independent decoder, must agree with it
// on every picture the program carries, pixel for pixel.
TEST(PictureLoader, DecodesEveryPictureAsQtsReaderDoes) {
    for (const char* path : assets::kPicturePaths) {
        SCOPED_TRACE(path);
        const tk::Picture picture = tk::Picture::FromFile(path);
        // QImage's comparison also looks at the pixel format, so the reference is converted to the
        // one the loader's image is expected to have.
        const QImage reference =
            QImage(QString::fromUtf8(path)).convertToFormat(QImage::Format_RGB32);
        // Stops the test if Qt could not read the file, because a null reference would prove
        // nothing about the loader.
        ASSERT_FALSE(reference.isNull());
        EXPECT_EQ(picture.Image(), reference);
    }
}

// The icon too is read by the loader itself; Qt's icon plugin must see the same pixels.
TEST(PictureLoader, DecodesTheIconAsQtsReaderDoes) {
    const tk::Picture icon = tk::Picture::FromFile(assets::kIconPath);
    // The icon is compared with its alpha channel, hence a premultiplied ARGB format rather than
    // the RGB32 used for the pictures.
    const QImage reference = QImage(QString::fromUtf8(assets::kIconPath))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(reference.isNull());
    EXPECT_EQ(icon.Image(), reference);
}
