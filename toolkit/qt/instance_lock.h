#pragma once
// The previous-instance flag: an exclusive lock on a file in the user's runtime directory, held
// for the life of the process. The kernel drops the lock on any exit, a crash or a kill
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
    // free. A lock that cannot be made at all (no usable directory) counts as free: a screen
    // saver that never starts is worse than two at once.
    bool HeldElsewhere();
    // Where the lock file lives.
    std::string Path() const;

  private:
    std::string name_;
    int fd_ = -1;
    bool checked_ = false;
    bool held_elsewhere_ = false;
};

}  // namespace tk::qt
