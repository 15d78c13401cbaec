#pragma once
// An exclusive advisory lock on a lock file beside the settings, held while a writer reads,
// changes and replaces the file, so that two writers never lose each other's values. Readers
// take no lock: the file is only ever replaced by rename, so they see the old or the new one.

#include <string>

namespace store {

class FileLock {
  public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the lock file when needed and waits for the lock. A writer holds it only for one
    // read and one write, so the wait is short. False, with `problem` set, when it cannot be had.
    bool Acquire(const std::string& path, std::string& problem);

  private:
    int fd_ = -1;
};

}  // namespace store
