#pragma once
// The program's text type. Texts are compared code unit for code unit, as the program's
// comparisons of the access code and the stored option require, so UTF-16 is kept as is.

#include <string>
#include <string_view>

namespace tk {

using Text = std::u16string;

std::string ToUtf8(std::u16string_view text);
// Invalid UTF-8 sequences become U+FFFD, so a damaged byte never turns into a different valid
// character.
Text FromUtf8(std::string_view utf8);

// The first `count` UTF-16 code units, or the whole text when it is shorter.
Text Left(std::u16string_view text, std::size_t count);

// Upper case by the Unicode rules (one code unit maps to one or more).
Text UCase(std::u16string_view text);

}  // namespace tk
