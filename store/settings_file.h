#pragma once
// One application's settings file on disk, "<folder>/settings.conf". A read sees the whole of
// one write, never part of one, because a write never touches the file in place: QSaveFile fills
// a temporary file beside it, flushes it and renames it over the old one, through a symbolic
// link to its target. Readers take no lock; writers take the folder's ".lock".

#include <cstddef>
#include <string>
#include <string_view>

#include "store/settings_format.h"

namespace store {

inline constexpr std::string_view kFileName = "settings.conf";

// What reader and writer allow: far above any text a person types or pastes, and low enough
// that a huge foreign file is not read into memory on every look-up.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{16} << 20;

// Every value in `path` that can be read. A missing file holds none; anything else wrong is
// said once per process on standard error.
Settings ReadSettingsFile(const std::string& path);

// Creates or replaces one value in the file in `folder`, creating the folder with mode 0700.
// Whatever the old file held that could not be read is first kept as "settings.conf.damaged"
// (or ".damaged.2" and on, never over an earlier one), which standard error tells. False, with
// one message on standard error, when the old file stays: also when it cannot be read, or when
// another program keeps the lock for more than two seconds.
bool UpdateSettingsFile(const std::string& folder, std::u16string_view section,
                        std::u16string_view key, std::u16string_view value);

}  // namespace store
