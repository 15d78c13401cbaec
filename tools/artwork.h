#pragma once
// The ten files the program ships: nine character pictures and the icon, each with the
// encoding its row of the character table calls for.

#include <QImage>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

enum class Encoding { Rgb24, Rle8, Icon16 };

struct Asset {
    const char* file_name;
    Encoding encoding;
    QImage (*draw)();
};

inline constexpr int kPictureCount = 9;
inline constexpr int kAssetCount = kPictureCount + 1;

// Pictures first, in row order (row k is image1_{k+1}.bmp), then the icon.
const std::array<Asset, kAssetCount>& Assets();

// The complete file, drawn and encoded.
std::vector<std::uint8_t> BuildAsset(const Asset& asset);

// Writes every asset into `directory`, each file replaced whole or not at all. Throws
// std::runtime_error naming the file that could not be written.
void WriteAssets(const std::string& directory);

}  // namespace art
