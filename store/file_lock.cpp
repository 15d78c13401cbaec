#include "store/file_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

bool FileLock::Acquire(const std::string& path, std::chrono::milliseconds patience,
                       std::string& problem) {
    using Clock = std::chrono::steady_clock;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                 kLockFileMode);
    if (fd_ < 0) {
        problem = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    // The holder lets go by closing the file, which inotify reports, so the wait needs no
    // polling. The watch is set before the next try, so that no release is missed; it is set
    // only when the lock is taken, since closing an inotify instance costs milliseconds.
    int watch = -1;
    const Clock::time_point deadline = Clock::now() + patience;
    auto left = patience;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || left.count() <= 0) {
            problem = errno != EWOULDBLOCK ? "cannot lock " + path + ": " + std::strerror(errno)
                                           : "another program has held " + path + " for over " +
                                                 std::to_string(patience.count()) + " ms";
            ::close(fd_);
            fd_ = -1;
            break;
        }
        if (watch < 0 && (watch = ::inotify_init1(IN_CLOEXEC)) >= 0) {
            ::inotify_add_watch(watch, path.c_str(), IN_CLOSE);
            continue;
        }
        pollfd ready = {watch, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) > 0) {
            char events[4096];
            (void)!::read(watch, events, sizeof events);
        }
        left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    }
    if (watch >= 0) {
        ::close(watch);
    }
    return fd_ >= 0;
}

}  // namespace store
