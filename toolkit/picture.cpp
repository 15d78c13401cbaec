#include "picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "bmp_check.h"

namespace tk {

namespace {

PictureError Fault(const std::string& name, const std::string& what) {
    return PictureError("picture \"" + name + "\" " + what);
}

}  // namespace

Picture Picture::FromFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw Fault(path, "cannot be read: " + file.errorString().toStdString());
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw Fault(path, "cannot be read: " + file.errorString().toStdString());
    }
    return FromData({reinterpret_cast<const std::uint8_t*>(data.constData()),
                     static_cast<std::size_t>(data.size())},
                    path);
}

Picture Picture::FromData(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) {
        throw Fault(name, "is empty");
    }
    if (LooksLikeBmp(bytes)) {
        if (const auto fault = FindBmpFault(bytes)) {
            throw Fault(name, "is a broken bitmap: " + *fault);
        }
    }
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull()) {
        throw Fault(name, "does not decode: " + reader.errorString().toStdString());
    }
    // One pixel format for every picture, so the back ends paint without per-picture conversions;
    // the icon keeps its mask as alpha.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);

    Picture picture;
    picture.image_ = std::make_shared<const QImage>(std::move(image));
    picture.name_ = name;
    return picture;
}

int Picture::WidthPx() const {
    return image_ ? image_->width() : 0;
}

int Picture::HeightPx() const {
    return image_ ? image_->height() : 0;
}

}  // namespace tk
