#pragma once
// The previous-instance flag: an exclusive lock on a file in a folder only the user can write,
// held for the life of the process. The kernel drops the lock on any exit, a crash or a kill
// included, so a dead instance never blocks the next one.

#include <string>

namespace tk::qt {

class InstanceLock {
  public:
    explicit InstanceLock(std::string name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when another process holds the lock. Takes the lock on the first call when it is
    // free. Where no lock can be made at all (no private folder to put it in), it says so once
    // on standard error and counts as free: a screen saver that never starts, and a settings
    // dialog that never opens, are worse than the rare second show that the lock guards against.
    bool HeldElsewhere();
    // The lock file this instance opened; empty before the first call or when none could be made.
    const std::string& Path() const { return path_; }

  private:
    std::string name_;
    std::string path_;
    int fd_ = -1;
    bool checked_ = false;
    bool held_elsewhere_ = false;
};

}  // namespace tk::qt
