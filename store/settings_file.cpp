#include "store/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/private_directory.h"
#include "store/report.h"

namespace store {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp.";
constexpr std::string_view kUniqueTemplate = "XXXXXX";

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hidden, and named after the file, so that it is plain what a leftover belongs to.
std::string TemporaryPrefix(const std::string& path) {
    return "." + BaseName(path) + std::string(kTemporarySuffix);
}

// A writer killed between creating its temporary file and the rename leaves the file behind.
// The caller holds the lock, so no live writer owns any temporary file now. Failing to remove
// one costs only disk space, so errors here are not reported.
void RemoveLeftoverTemporaries(const std::string& directory, const std::string& prefix) {
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + kUniqueTemplate.size() && name.starts_with(prefix)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads at most `limit` + 1 bytes, so that a file which grew past the limit since fstat is
// still caught.
bool ReadAtMost(int fd, std::size_t limit, std::string& bytes) {
    bytes.clear();
    char buffer[1 << 16];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// Moves the temporary file into place. Only an empty directory standing in the file's place
// is cleared away: anything in a non-empty one might be the user's.
bool ReplaceWith(const std::string& temporary, const std::string& path, std::string& problem) {
    if (::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    if (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST) {
        if (::rmdir(path.c_str()) != 0) {
            problem = ErrnoProblem("a directory stands in its place and cannot be removed");
            return false;
        }
        if (::rename(temporary.c_str(), path.c_str()) == 0) {
            return true;
        }
    }
    problem = ErrnoProblem("cannot rename " + temporary + " over it");
    return false;
}

std::string TooLargeProblem() {
    return "it is larger than " + std::to_string(kMaxSettingsFileBytes) + " bytes";
}

}  // namespace

Settings ReadSettingsFile(const std::string& path) {
    // O_NONBLOCK so that a FIFO put in the file's place cannot stall the caller in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT) {
            ReportReadProblem(path, ErrnoProblem("cannot open it"));
        }
        return {};
    }
    struct stat status;
    std::string bytes;
    std::string problem;
    if (::fstat(fd, &status) != 0) {
        problem = ErrnoProblem("cannot examine it");
    } else if (S_ISDIR(status.st_mode)) {
        problem = "it is a directory";
    } else if (!S_ISREG(status.st_mode)) {
        problem = "it is not a regular file";
    } else if (static_cast<std::size_t>(status.st_size) > kMaxSettingsFileBytes) {
        problem = TooLargeProblem();
    } else if (!ReadAtMost(fd, kMaxSettingsFileBytes, bytes)) {
        problem = ErrnoProblem("cannot read it");
    } else if (bytes.size() > kMaxSettingsFileBytes) {
        problem = TooLargeProblem();
    }
    ::close(fd);

    Settings settings;
    if (problem.empty() && bytes.empty()) {
        problem = "it is empty";
    } else if (problem.empty() && !ParseSettings(bytes, settings, problem)) {
        problem = "it is damaged (" + problem + ")";
    }
    if (!problem.empty()) {
        ReportReadProblem(path, problem);
        return {};
    }
    return settings;
}

bool WriteSettingsFile(const std::string& path, std::string_view bytes) {
    if (bytes.size() > kMaxSettingsFileBytes) {
        ReportWriteProblem(path, "the settings would take " + std::to_string(bytes.size()) +
                                     " bytes, more than the " +
                                     std::to_string(kMaxSettingsFileBytes) + " a file may hold");
        return false;
    }
    const std::string directory = ParentDirectory(path);
    const std::string prefix = TemporaryPrefix(path);
    RemoveLeftoverTemporaries(directory, prefix);

    std::string temporary = directory + "/" + prefix + std::string(kUniqueTemplate);
    // mkostemp creates the file with mode 0600: the settings are the user's alone from the
    // first byte, and rename keeps that mode.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        ReportWriteProblem(path, ErrnoProblem("cannot create a temporary file in " + directory));
        return false;
    }
    std::string problem;
    if (!WriteAll(fd, bytes)) {
        problem = ErrnoProblem("cannot write " + temporary);
    } else if (::fsync(fd) != 0) {
        problem = ErrnoProblem("cannot flush " + temporary);
    }
    // close() can report a failed write-back on some file systems, so it is checked as well.
    if (::close(fd) != 0 && problem.empty()) {
        problem = ErrnoProblem("cannot close " + temporary);
    }
    if (problem.empty() && ReplaceWith(temporary, path, problem)) {
        if (SyncDirectory(directory, problem)) {
            return true;
        }
        // The new file is in place but may not survive a crash; the caller must hear of it.
        ReportWriteProblem(path, problem);
        return false;
    }
    ::unlink(temporary.c_str());
    ReportWriteProblem(path, problem);
    return false;
}

}  // namespace store
