#pragma once
// An exclusive advisory lock on a lock file beside the settings, held while a writer reads,
// changes and replaces the file, so that two writers never lose each other's values. Readers
// take no lock: the file is only ever replaced by rename, so they see the old or the new one.

#include <chrono>
#include <string>

namespace store {

class FileLock {
  public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the lock file when needed (never through a link) and waits at most `patience`
    // for the lock, so that a program that keeps it cannot freeze the dialog. False, with
    // `problem` set, when it cannot be had.
    bool Acquire(const std::string& path, std::chrono::milliseconds patience, std::string& problem);

  private:
    int fd_ = -1;
};

}  // namespace store
