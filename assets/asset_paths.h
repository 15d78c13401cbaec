#pragma once
// Where the show finds its pictures and its icon. They are compiled into the program as
// resources, so they are in place from the first moment and cannot go missing.

namespace assets {

// The picture of row k of the character table is kPicturePaths[k].
inline constexpr const char* kPicturePaths[9] = {
    ":/assets/image1_1.bmp", ":/assets/image1_2.bmp", ":/assets/image1_3.bmp",
    ":/assets/image1_4.bmp", ":/assets/image1_5.bmp", ":/assets/image1_6.bmp",
    ":/assets/image1_7.bmp", ":/assets/image1_8.bmp", ":/assets/image1_9.bmp",
};

inline constexpr const char* kIconPath = ":/assets/starwick.ico";

}  // namespace assets
