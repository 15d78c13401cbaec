#pragma once
// Colours and fonts as the forms describe them.

#include <cstdint>

#include "toolkit/text.h"

namespace tk {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// A font as a form asks for it: the face name may be one the machine lacks; the back end maps
// it to an installed face.
struct Font {
    Text face;
    float size_pt = 9.0f;
    int charset = 0;  // 128 asks for a Japanese face
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    friend bool operator==(const Font&, const Font&) = default;
};

inline constexpr int kJapaneseCharset = 128;

// The proportional Japanese faces that the show's labels ask for. Few Linux machines have them;
// the Qt back end knows which installed faces stand in for each.
inline constexpr char16_t kGothicFace[] = u"ＭＳ Ｐゴシック";
inline constexpr char16_t kMinchoFace[] = u"ＭＳ Ｐ明朝";

// A Japanese face at regular weight, as every label of the show and the splash has it.
inline Font JapaneseFont(const char16_t* face, float size_pt) {
    Font font;
    font.face = face;
    font.size_pt = size_pt;
    font.charset = kJapaneseCharset;
    font.weight = 400;
    return font;
}

}  // namespace tk
