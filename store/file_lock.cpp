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

bool TryLock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace

FileLock::~FileLock() {
    if (fd_ >= 0) {
        // Closing the descriptor releases the lock; so does the kernel when a writer is killed.
        ::close(fd_);
    }
}

bool FileLock::Acquire(const std::string& path, std::chrono::milliseconds patience,
                       std::string& problem) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                 kLockFileMode);
    if (fd_ < 0) {
        problem = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    bool locked = TryLock(fd_);
    int error = errno;
    // The holder lets go by closing the file, which inotify reports, so the wait needs no
    // polling. The watch is set before the next try, so that a release in between is not missed.
    const int watch =
        locked || error != EWOULDBLOCK ? -1 : ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch >= 0 && ::inotify_add_watch(watch, path.c_str(), IN_CLOSE) >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!(locked = TryLock(fd_)) && (error = errno) == EWOULDBLOCK) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                break;
            }
            pollfd ready = {watch, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) > 0) {
                char events[4096];
                while (::read(watch, events, sizeof events) > 0) {
                }
            }
        }
    } else if (!locked && error == EWOULDBLOCK) {
        error = errno;
    }
    if (watch >= 0) {
        ::close(watch);
    }
    if (locked) {
        return true;
    }
    problem = error == EWOULDBLOCK ? "another program has held " + path + " for over " +
                                         std::to_string(patience.count()) + " ms"
                                   : "cannot lock " + path + ": " + std::strerror(error);
    ::close(fd_);
    fd_ = -1;
    return false;
}

}  // namespace store
