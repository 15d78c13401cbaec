#include "toolkit/qt/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tk::qt {
namespace {

// $XDG_RUNTIME_DIR is private to the user. Without it, a directory of our own in /tmp, made
// private and checked to be ours, so another user cannot plant the lock file.
std::string LockDirectory() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        return runtime;
    }
    const std::string dir = "/tmp/ssstarwick-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0) {
        return {};
    }
    return dir;
}

}  // namespace

InstanceLock::InstanceLock(std::string name) : name_(std::move(name)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string InstanceLock::Path() const {
    const std::string dir = LockDirectory();
    return dir.empty() ? std::string{} : dir + "/" + name_ + ".lock";
}

bool InstanceLock::HeldElsewhere() {
    if (checked_) {
        return held_elsewhere_;
    }
    checked_ = true;
    const std::string path = Path();
    if (path.empty()) {
        return false;
    }
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        return false;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        held_elsewhere_ = errno == EWOULDBLOCK;
        ::close(fd_);
        fd_ = -1;
    }
    return held_elsewhere_;
}

}  // namespace tk::qt
