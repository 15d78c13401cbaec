/*
 * Creates a directory path from the top down: MakePrivateDirectory recurses through
 * ParentDirectory until it meets something that exists, then makes each missing level on the way
 * back and flushes its parent. The first failure ends the whole climb with its reason in
 * `problem`.
 */
#include "store/private_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/report.h"

namespace store {
namespace {
constexpr mode_t kDirectoryMode = 0700;
}

// A trailing slash counts as a separator: "/a/b/" gives "/a/b", not "/a".
std::string ParentDirectory(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool SyncDirectory(const std::string& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem = ErrnoProblem("cannot open directory " + path);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) {
        // The message is built before close(), which may overwrite errno.
        problem = ErrnoProblem("cannot flush directory " + path);
    }
    ::close(fd);
    return synced;
}

bool MakePrivateDirectory(const std::string& path, std::string& problem) {
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return true;
        }
        problem = path + " is not a directory";
        return false;
    }
    if (errno != ENOENT) {
        problem = ErrnoProblem("cannot create directory " + path);
        return false;
    }
    const std::string parent = ParentDirectory(path);
    // "/" and "." are their own parents, and the comparison stops the recursion there.
    if (parent != path && !MakePrivateDirectory(parent, problem)) {
        return false;
    }
    // Another writer may create it at the same moment; that directory serves as well.
    if (::mkdir(path.c_str(), kDirectoryMode) != 0 && errno != EEXIST) {
        problem = ErrnoProblem("cannot create directory " + path);
        return false;
    }
    // The new entry is stored in the parent, so the parent is what must be flushed.
    return SyncDirectory(parent, problem);
}

}  // namespace store
