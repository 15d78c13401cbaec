#pragma once
// One application's settings file on disk. A read sees the whole of one write, never part of
// one, because a write never touches the file in place: QSaveFile fills a temporary file beside
// it, flushes it and renames it over the old one.

#include <cstddef>
#include <string>
#include <string_view>

#include "store/settings_format.h"

namespace store {

// What reader and writer allow: far above any text a person types or pastes, and low enough
// that a huge foreign file is not read into memory on every look-up.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{16} << 20;

struct SettingsFile {
    Settings settings;
    // False when the file is there but could not be read (its mode, an I/O error): it must not
    // be replaced, since nothing of it could be kept.
    bool readable = true;
    // True when the file holds bytes that `settings` lacks (a line not understood, a file too
    // large or not a regular file), which a write keeps aside before it replaces the file.
    bool damaged = false;
};

// The settings in `path`: every value that can be read. A missing file holds none. Anything
// else wrong is said once per process on standard error.
SettingsFile ReadSettingsFile(const std::string& path);

// A writer killed between QSaveFile's naming of its temporary file and the rename leaves that
// file behind as "<name>.XXXXXX". The caller holds the lock, so no live writer owns one now.
// Only the settings' own folder is cleared, never the folder of a link's target, which is the
// user's; failing costs only disk space, so it is not reported.
void RemoveLeftoverTemporaries(const std::string& path);

// Where a write to `path` lands: the target when it is a symbolic link, so that a settings
// file linked in from elsewhere stays a link.
std::string WritePath(const std::string& path);

// Replaces `path` (not a link) whole with `bytes`, mode 0600, on disk before it returns. With
// `keep_old`, the file there is first kept as "<path>.damaged" (or ".damaged.2" and on, never
// over an earlier one), which standard error tells. False, with `problem` set, when the old
// file had to stay.
bool WriteSettingsFile(const std::string& path, std::string_view bytes, bool keep_old,
                       std::string& problem);

// Creates `path` and any missing parents with mode 0700, whatever the umask; an existing
// directory is left as it is.
bool MakePrivateDirectory(const std::string& path, std::string& problem);

// Standard error, one write per line so that two processes do not interleave halves. With a
// `once_for` (what tells one state of a file from another), a line that this process has said
// already about that same state is not said again.
void Say(const std::string& line, const std::string* once_for = nullptr);

}  // namespace store
