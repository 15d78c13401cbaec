#include "toolkit/qt/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tk::qt {
namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kWritableByOthers = 022;
constexpr char kOwnFolder[] = "ssstarwick";

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] == '/' ? std::string(v) : std::string{};
}

// A folder that no other user can write: a planted lock there could switch the rule off.
bool Private(const std::string& dir, bool follow) {
    struct stat st {};
    const int r = follow ? ::stat(dir.c_str(), &st) : ::lstat(dir.c_str(), &st);
    return r == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & kWritableByOthers) == 0;
}

// Creates the folder when it is missing, 0700 whatever the umask: mkdir's mode passes through
// the umask, which could leave it unwritable (0500 under 277) or open to others.
bool MakePrivate(const std::string& dir) {
    if (::mkdir(dir.c_str(), kPrivateFolder) == 0) {
        ::chmod(dir.c_str(), kPrivateFolder);
    }
    return Private(dir, false);
}

// Where the lock may live, best first: the runtime folder the session made for the user, else
// a folder of the program's own in the user's cache folder. Never a shared folder such as /tmp.
std::vector<std::string> LockFolders() {
    std::vector<std::string> folders;
    if (const std::string runtime = Env("XDG_RUNTIME_DIR");
        !runtime.empty() && Private(runtime, true)) {
        folders.push_back(runtime);
    }
    std::string cache = Env("XDG_CACHE_HOME");
    if (cache.empty()) {
        if (const std::string home = Env("HOME"); !home.empty()) {
            cache = home + "/.cache";
        }
    }
    if (!cache.empty() && MakePrivate(cache)) {
        if (const std::string own = cache + "/" + kOwnFolder; MakePrivate(own)) {
            folders.push_back(own);
        }
    }
    return folders;
}

}  // namespace

InstanceLock::InstanceLock(std::string name) : name_(std::move(name)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool InstanceLock::HeldElsewhere() {
    if (checked_) {
        return held_elsewhere_;
    }
    checked_ = true;
    for (const std::string& folder : LockFolders()) {
        const std::string path = folder + "/" + name_ + ".lock";
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            continue;  // a folder that is ours but will not take the file: try the next
        }
        path_ = path;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return false;
        }
        held_elsewhere_ = errno == EWOULDBLOCK;
        ::close(fd);
        if (held_elsewhere_) {
            return true;
        }
    }
    if (path_.empty()) {
        std::fputs(
            "ssstarwick: no private folder for the instance lock (XDG_RUNTIME_DIR, "
            "XDG_CACHE_HOME, HOME); running without one\n",
            stderr);
    }
    return false;
}

}  // namespace tk::qt
