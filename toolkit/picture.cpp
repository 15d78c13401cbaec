/*
 * Loads pictures from files, built-in resources or memory into one shared block that copies of a
 * Picture point to. Every route ends in Load(), which checks a bitmap and defers its decoding to
 * the first Image() call, while other formats are decoded at once. Equality compares the shared
 * block, so loading the same file twice gives two unequal pictures.
 */
#include "picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <optional>
#include <vector>

#include "bmp_check.h"
#include "bmp_decode.h"

namespace tk {

// Either `bitmap` is set and `image` stays empty until first drawn, or `image` is filled at load
// and `bitmap` stays empty.
struct Picture::Pixels {
    int width = 0;
    int height = 0;
    // A checked bitmap waiting to be decoded: its bytes, borrowed from the program's built-in
    // resources or owned here.
    std::span<const std::uint8_t> bitmap;
    // `bitmap` may point into this vector, so it must not change after loading, and the struct
    // must not be copied: the copy's span would still point at the first one's bytes.
    std::vector<std::uint8_t> owned;
    // Mutable because Image() fills it through a pointer to const; all copies of the picture then
    // share that one decode.
    mutable std::optional<QImage> image;
};

namespace {

PictureError Fault(const std::string& name, const std::string& what) {
    return PictureError("picture \"" + name + "\" " + what);
}

// Anything but a bitmap (the icon) goes to Qt's readers.
QImage DecodeOther(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace

Picture Picture::FromFile(const std::string& path) {
    const QString name = QString::fromStdString(path);
    // Built-in pictures are read in place: they stay mapped for the life of the process.
    if (name.startsWith(u':')) {
        // A compressed resource cannot be borrowed, since its raw bytes are not the picture; it
        // falls through to QFile, which unpacks it.
        const QResource resource(name);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
            resource.data() != nullptr) {
            return Load({reinterpret_cast<const std::uint8_t*>(resource.data()),
                         static_cast<std::size_t>(resource.size())},
                        path, /*borrowed=*/true);
        }
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Fault(path, "cannot be read: " + file.errorString().toStdString());
    }
    const QByteArray data = file.readAll();
    // readAll() returns what it got even when reading fails, so the error has to be asked for
    // separately.
    if (file.error() != QFileDevice::NoError) {
        throw Fault(path, "cannot be read: " + file.errorString().toStdString());
    }
    return FromData({reinterpret_cast<const std::uint8_t*>(data.constData()),
                     static_cast<std::size_t>(data.size())},
                    path);
}

Picture Picture::FromData(std::span<const std::uint8_t> bytes, const std::string& name) {
    return Load(bytes, name, /*borrowed=*/false);
}

Picture Picture::Load(std::span<const std::uint8_t> bytes, const std::string& name, bool borrowed) {
    if (bytes.empty()) {
        throw Fault(name, "is empty");
    }
    auto pixels = std::make_shared<Pixels>();
    if (LooksLikeBmp(bytes)) {
        // Must come before the size is read and the bytes are kept: both CheckedBmpSize() and the
        // later decode rely on a bitmap that passed.
        if (const auto fault = FindBmpFault(bytes)) {
            throw Fault(name, "is a broken bitmap: " + *fault);
        }
        const auto [width, height] = CheckedBmpSize(bytes);
        pixels->width = width;
        pixels->height = height;
        if (borrowed) {
            pixels->bitmap = bytes;
        } else {
            pixels->owned.assign(bytes.begin(), bytes.end());
            // Taken after the assignment, which allocates the storage that the span points to.
            pixels->bitmap = pixels->owned;
        }
    } else {
        // The icon decoder gets the first try; Qt's readers take over when it returns nothing.
        std::optional<QImage> icon = DecodeIcon(bytes);
        QImage image = icon ? std::move(*icon) : DecodeOther(bytes, name);
        // The icon keeps its mask as alpha.
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
        pixels->width = image.width();
        pixels->height = image.height();
        pixels->image = std::move(image);
    }
    Picture picture;
    picture.image_ = std::move(pixels);
    picture.name_ = name;
    return picture;
}

// Needs a picture that is not null. The reference points into the shared block, so it holds as
// long as some copy of the picture does.
const QImage& Picture::Image() const {
    if (!image_->image) {
        // Checked at load, so the decode cannot fail. One pixel format for every picture, so
        // the back ends paint without per-picture conversions.
        image_->image = DecodeCheckedBmp(image_->bitmap);
    }
    return *image_->image;
}

namespace {

QImage DecodeOther(std::span<const std::uint8_t> bytes, const std::string& name) {
    // Wraps the bytes without copying them, which works because reading finishes before this
    // function returns.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull()) {
        throw Fault(name, "does not decode: " + reader.errorString().toStdString());
    }
    return image;
}

}  // namespace

int Picture::WidthPx() const {
    return image_ ? image_->width : 0;
}

int Picture::HeightPx() const {
    return image_ ? image_->height : 0;
}

}  // namespace tk
