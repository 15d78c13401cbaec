#pragma once
// The program's per-user settings: text values addressed by application, section and value
// name, all three compared without regard to case: the dialog stores the keyword as `Keyword`
// and reads it back as `KeyWord`, and a file edited by hand may spell a name either way.
//
// Each application has one file, $XDG_CONFIG_HOME/<application>/settings.conf (or
// $HOME/.config/... when XDG_CONFIG_HOME is unset or not absolute); see settings_format.h for
// its lines. The application's folder name is its case-folded name, percent-encoded down to
// letters, digits, '-' and '_', so no name can reach outside the config directory. The folder
// holds the file (or a link to it), its ".lock" file and, briefly, the temporary file of a
// write in progress.

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/text.h"

namespace store {

inline constexpr char16_t kApplication[] = u"Rudmek";
inline constexpr char16_t kSection[] = u"Plimo";

// Reads a value; empty text when never written, or when the file is missing or the value
// cannot be read from it.
tk::Text GetSetting(std::u16string_view app, std::u16string_view section, std::u16string_view key);

// Creates or replaces a value; whole on disk before it returns. Whatever the old file held that
// could not be read is kept beside it first. False (with a message on stderr) when it could not
// be written, also when the old file cannot be read or the lock is held too long.
bool SaveSetting(std::u16string_view app, std::u16string_view section, std::u16string_view key,
                 std::u16string_view value);

// Where the values of `app` live (for tests and messages).
std::string SettingsPath(std::u16string_view app);

// For tests that need the order of writes, which the file alone cannot show: called after each
// value that SaveSetting has put on disk, with the names as the caller spelt them. An empty
// function removes the observer.
using WriteObserver = std::function<void(std::u16string_view app, std::u16string_view section,
                                         std::u16string_view key, std::u16string_view value)>;
void SetWriteObserver(WriteObserver observer);

}  // namespace store
