#pragma once
// Directories that hold settings: created readable by the user alone, and made durable, since a
// file renamed into a directory whose own entry never reached the disk can vanish in a crash.

#include <string>

namespace store {

// Creates `path` and any missing parents with mode 0700; an existing directory is left as it is.
// False, with `problem` set, when some part of the path cannot be made a directory.
bool MakePrivateDirectory(const std::string& path, std::string& problem);

// Flushes the directory's entries (a rename or a new file in it) to disk.
bool SyncDirectory(const std::string& path, std::string& problem);

// Everything before the last '/', or "/" for a top-level entry; "." when there is no '/'.
std::string ParentDirectory(const std::string& path);

}  // namespace store
