#pragma once
// One application's settings file on disk. A read sees the whole of one write, never part of
// one, because a write never touches the file in place: it fills a temporary file beside it,
// flushes it and renames it over the old one.

#include <cstddef>
#include <string>
#include <string_view>

#include "store/settings_format.h"

namespace store {

// Far above two short texts, and low enough that a huge foreign file is refused rather than
// read into memory on every look-up.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// The settings in `path`. A missing file holds none. A file that cannot be read, is too large
// or is damaged also reads as none, with one message on standard error.
Settings ReadSettingsFile(const std::string& path);

// Replaces `path` whole with `bytes`, on disk before it returns. The caller holds the file's
// FileLock. False, with one message on standard error, when the old file had to stay; no
// temporary file is left then.
bool WriteSettingsFile(const std::string& path, std::string_view bytes);

}  // namespace store
