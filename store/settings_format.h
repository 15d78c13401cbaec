#pragma once
// The text form of one application's settings file, kept apart from the disk so that the parser
// and the writer can be checked byte for byte.
//
//   #ssstarwick settings 1
//   [plimo]
//   keyword=42953817
//   rocco=Yes
//   #end
//
// UTF-8, every line ends in '\n', nothing else is allowed: no blank lines, no comments, no
// spaces around '='. The header proves the file is ours and the trailer proves it was not cut
// short, so a truncated or foreign file is told apart from one that holds no values. Names
// and values are escaped so that any UTF-16 text survives: "\\", "\n", "\xHH" for the other
// ASCII characters the syntax reserves (controls, '=', '[', ']'), and "\uHHHH" for a lone
// surrogate, which UTF-8 cannot carry.

#include <map>
#include <string>
#include <string_view>

#include "toolkit/text.h"

namespace store {

// Value name to value, within one section.
using SectionValues = std::map<tk::Text, tk::Text>;
// Section name to its values, for one application.
using Settings = std::map<tk::Text, SectionValues>;

std::string SerialiseSettings(const Settings& settings);

// False, with `problem` saying what is wrong and where, when `bytes` is not in the form that
// SerialiseSettings writes; `settings` is then left empty.
bool ParseSettings(std::string_view bytes, Settings& settings, std::string& problem);

}  // namespace store
