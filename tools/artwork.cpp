/*
 * Holds the table of shipped pictures and turns its rows into files on disk. WriteAssets walks the
 * table in order and hands each row to BuildAsset, which calls the row's draw function and then
 * the writer its encoding selects, so a picture is complete in memory before its file is opened.
 * Failures travel upwards as exceptions and stop the run at the first bad row, while files written
 * for earlier rows stay in place.
 */
#include "artwork.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

#include "bmp_writer.h"
#include "ico_writer.h"
#include "icon.h"
#include "quantise.h"
#include "scenes.h"

namespace art {

const std::array<Asset, kAssetCount>& Assets() {
    // The array size is fixed by kAssetCount. A row missing here would still compile and leave a
    // null `draw` pointer at the end, so the constant and the list have to change together.
    static const std::array<Asset, kAssetCount> kAssets = {{
        {"image1_1.bmp", Encoding::Rgb24, DrawRika},
        {"image1_2.bmp", Encoding::Rle8, DrawHaruna},
        {"image1_3.bmp", Encoding::Rgb24, DrawEmi},
        {"image1_4.bmp", Encoding::Rle8, DrawKaede},
        {"image1_5.bmp", Encoding::Rgb24, DrawAyumi},
        {"image1_6.bmp", Encoding::Rgb24, DrawEna},
        {"image1_7.bmp", Encoding::Rle8, DrawWakana},
        {"image1_8.bmp", Encoding::Rle8, DrawKazue},
        {"image1_9.bmp", Encoding::Rle8, DrawRocco},
        {"starwick.ico", Encoding::Icon16, DrawIcon},
    }};
    return kAssets;
}

std::vector<std::uint8_t> BuildAsset(const Asset& asset) {
    const QImage image = asset.draw();
    switch (asset.encoding) {
        case Encoding::Rgb24:
            return WriteBmp24(image);
        case Encoding::Rle8:
            return WriteBmpRle8(Quantise(image));
        case Encoding::Icon16:
            return WriteIco16(image);
    }
    // Reached only by a value outside the enumerators; without it the function could end with no
    // return value.
    throw std::logic_error("unknown encoding");
}

void WriteAssets(const std::string& directory) {
    const QString dir = QString::fromStdString(directory);
    // mkpath also succeeds when the directory already exists, so repeated runs pass.
    if (!QDir().mkpath(dir)) {
        throw std::runtime_error("cannot create the directory " + directory);
    }
    for (const Asset& asset : Assets()) {
        const std::vector<std::uint8_t> bytes = BuildAsset(asset);
        const QString path = QDir(dir).filePath(QString::fromLatin1(asset.file_name));
        // QSaveFile writes beside the target and renames on commit, so an interrupted run never
        // leaves a truncated picture behind.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
            !file.commit()) {
            throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                     file.errorString().toStdString());
        }
    }
}

}  // namespace art
