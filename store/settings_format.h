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
// UTF-8, every line ends in '\n'. The header proves the file is ours and the trailer that it was
// not cut short. Names are written case-folded, one section and one line per name. Names and
// values are escaped so that any UTF-16 text survives: "\\", "\n", "\xHH" for the other ASCII
// characters the syntax reserves (controls, '=', '[', ']'), and "\uHHHH" for a lone surrogate,
// which UTF-8 cannot carry.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text.h"

namespace store {

// Value name to value, within one section; names case-folded.
using SectionValues = std::map<tk::Text, tk::Text>;
// Section name to its values, for one application; names case-folded.
using Settings = std::map<tk::Text, SectionValues>;

// The form under which a section or value name is kept, so that names differing only in case
// address the same value.
tk::Text FoldName(std::u16string_view name);

std::string SerialiseSettings(const Settings& settings);

struct ParsedSettings {
    Settings settings;
    // Each line that was not understood or whose value was lost, and why ("line 3: ..."); empty
    // when writing `settings` back loses nothing that the bytes held.
    std::vector<std::string> faults;
};

// Reads every value that can be read: a line that is not understood is skipped and named in
// `faults`, and of two values under one name the later counts.
ParsedSettings ParseSettings(std::string_view bytes);

}  // namespace store
