#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "store/report.h"

namespace store {

namespace {
constexpr mode_t kLockFileMode = 0600;
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        // Closing the descriptor releases the lock; so does the kernel when a writer is killed.
        ::close(fd_);
    }
}

bool FileLock::Acquire(const std::string& path, std::string& problem) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, kLockFileMode);
    if (fd_ < 0) {
        problem = ErrnoProblem("cannot open the lock file " + path);
        return false;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            problem = ErrnoProblem("cannot lock " + path);
            ::close(fd_);
            fd_ = -1;
            return false;
        }
    }
    return true;
}

}  // namespace store
