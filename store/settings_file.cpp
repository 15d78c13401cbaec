#include "store/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "store/file_lock.h"

namespace store {
namespace {

constexpr mode_t kPrivateUmask = 077;
constexpr std::string_view kLockFileName = ".lock";
// Long enough for any write another instance has under way, short enough that the dialog never
// seems to hang on a lock that some other program keeps.
constexpr std::chrono::milliseconds kLockPatience{2000};
constexpr std::string_view kDamagedSuffix = ".damaged";
// Beyond this many kept copies something keeps damaging the file; the write then fails.
constexpr int kMaxDamagedCopies = 100;

// Standard error, one write per line so that two processes do not interleave halves. With a
// `once_for` (what tells one state of a file from another), a line that this process has said
// already about that same state is not said again.
void Say(const std::string& line, const std::string* once_for = nullptr) {
    static std::set<std::string> said;
    if (once_for != nullptr && !said.insert(line + '\0' + *once_for).second) {
        return;
    }
    const std::string text = "ssstarwick: " + line + "\n";
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

std::string ErrnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

std::string ParentDirectory(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// At most one byte more than fstat gave, so that memory stays bounded if the file grows meanwhile.
bool ReadAtMost(int fd, off_t size, std::string& bytes) {
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return false;
    }
    const QByteArray read = file.read(static_cast<qint64>(size) + 1);
    bytes = read.toStdString();
    return file.error() == QFileDevice::NoError;
}

// A hard link keeps the bytes without a moment in which no file is there; a directory, or a
// file system without links, has the entry renamed instead.
bool KeepDamagedFile(const std::string& path, std::string& problem) {
    for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
        const std::string kept =
            path + std::string(kDamagedSuffix) + (copy == 1 ? "" : "." + std::to_string(copy));
        if (::link(path.c_str(), kept.c_str()) == 0 ||
            (errno != EEXIST && errno != ENOENT &&
             ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)) {
            Say("settings file " + path + " held what could not be read; kept it as " + kept);
            return true;
        }
        if (errno != EEXIST) {
            problem = ErrnoText("cannot keep the damaged file as " + kept);
            return false;
        }
    }
    problem = "it was kept aside " + std::to_string(kMaxDamagedCopies) + " times already";
    return false;
}

bool SyncDirectory(const std::string& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (!synced) {
        problem = ErrnoText("cannot flush directory " + path);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return synced;
}

struct SettingsFile {
    Settings settings;
    // False when the file is there but could not be read (its mode, an I/O error): it must not
    // be replaced, since nothing of it could be kept.
    bool readable = true;
    // True when the file holds bytes that `settings` lacks (a line not understood, a file too
    // large or not a regular file), which a write keeps aside before it replaces the file.
    bool damaged = false;
};

SettingsFile ReadFile(const std::string& path) {
    SettingsFile file;
    std::string problem;
    std::string bytes;
    // O_NONBLOCK so that a FIFO put in the file's place cannot stall the caller in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat status = {};
    if (fd < 0 && errno == ENOENT) {
        return file;
    } else if (fd < 0 || ::fstat(fd, &status) != 0) {
        file.readable = false;
        problem = ErrnoText("cannot read it");
    } else if (!S_ISREG(status.st_mode)) {
        file.damaged = true;
        problem = S_ISDIR(status.st_mode) ? "it is a directory" : "it is not a regular file";
    } else if (static_cast<std::size_t>(status.st_size) <= kMaxSettingsFileBytes &&
               !ReadAtMost(fd, status.st_size, bytes)) {
        file.readable = false;
        problem = ErrnoText("cannot read it");
    } else if (static_cast<std::size_t>(status.st_size) > kMaxSettingsFileBytes ||
               bytes.size() > kMaxSettingsFileBytes) {
        file.damaged = true;
        problem = "it is larger than the " + std::to_string(kMaxSettingsFileBytes) +
                  " bytes a settings file may hold";
    }
    // The same file in the same state is reported once, however often it is read.
    std::string state;
    if (fd >= 0) {
        state = std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" +
                std::to_string(status.st_size) + ":" + std::to_string(status.st_mtim.tv_sec) + "." +
                std::to_string(status.st_mtim.tv_nsec);
        ::close(fd);
    }
    if (!problem.empty()) {
        Say("settings file " + path + ": " + problem + "; reading it as empty", &state);
        return file;
    }
    if (bytes.empty()) {
        Say("settings file " + path + " is empty", &state);
        return file;
    }
    ParsedSettings parsed = ParseSettings(bytes);
    file.settings = std::move(parsed.settings);
    if (!parsed.faults.empty()) {
        file.damaged = true;
        const std::size_t more = parsed.faults.size() - 1;
        Say("settings file " + path + ": " + parsed.faults.front() +
                (more == 0 ? "" : " (and " + std::to_string(more) + " more)") +
                "; reading the rest",
            &state);
    }
    return file;
}

// A writer killed between QSaveFile's naming of its temporary file and the rename leaves that
// file behind as "<name>.XXXXXX". The caller holds the lock, so no live writer owns one now.
// Only the settings' own folder is cleared, never the folder of a link's target, which is the
// user's; failing costs only disk space, so it is not reported.
void RemoveLeftoverTemporaries(const std::string& path) {
    const QFileInfo file(QFile::decodeName(path.c_str()));
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z0-9]{6}"));
    QDir folder = file.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporary.match(name).hasMatch()) {
            folder.remove(name);
        }
    }
}

// Where a write lands: the target when the file is a symbolic link, so that a settings file
// linked in from elsewhere stays a link.
std::string WritePath(const std::string& path) {
    const QFileInfo info(QFile::decodeName(path.c_str()));
    return info.isSymLink() ? QFile::encodeName(info.symLinkTarget()).toStdString() : path;
}

// Replaces `path` whole, mode 0600, on disk before it returns; with `keep_old`, the file there
// is kept aside first.
bool WriteSettingsFile(const std::string& path, std::string_view bytes, bool keep_old,
                       std::string& problem) {
    if (bytes.size() > kMaxSettingsFileBytes) {
        problem = "the settings would take " + std::to_string(bytes.size()) +
                  " bytes, more than the " + std::to_string(kMaxSettingsFileBytes) +
                  " a settings file may hold";
        return false;
    }
    if (keep_old && !KeepDamagedFile(path, problem)) {
        return false;
    }
    QSaveFile file(QFile::decodeName(path.c_str()));
    const auto size = static_cast<qint64>(bytes.size());
    // The mode is set before the rename, so that the file is the user's alone from its first
    // moment under its name; QSaveFile would otherwise copy the old file's mode.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !file.commit()) {
        problem = file.errorString().toStdString();
        return false;
    }
    // A file renamed into a directory whose entries never reached the disk can vanish in a
    // crash; QSaveFile flushes only the file.
    return SyncDirectory(ParentDirectory(path), problem);
}

// Creates `path` and any missing parents with mode 0700: the umask may only take rights away,
// and that of a folder created meanwhile by another thread is only the stricter for it. A new
// folder's entry is flushed, lest a crash lose the file written into it.
bool MakePrivateDirectory(const std::string& path, std::string& problem) {
    const QString folder = QFile::decodeName(path.c_str());
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    const mode_t umask = ::umask(kPrivateUmask);
    const bool made = QDir().mkpath(folder);
    ::umask(umask);
    if (!made) {
        problem = "cannot create the folder " + path;
        return false;
    }
    return SyncDirectory(ParentDirectory(path), problem);
}

bool Update(const std::string& folder, const std::string& path, std::u16string_view section,
            std::u16string_view key, std::u16string_view value, std::string& problem) {
    if (!MakePrivateDirectory(folder, problem)) {
        return false;
    }
    // Held from the read to the rename, so that a value another writer saved in between is
    // neither lost nor overwritten with a stale copy.
    FileLock lock;
    if (!lock.Acquire(folder + "/" + std::string(kLockFileName), kLockPatience, problem)) {
        return false;
    }
    RemoveLeftoverTemporaries(path);
    const std::string target = WritePath(path);
    SettingsFile file = ReadFile(target);
    if (!file.readable) {
        problem = "it cannot be read, so it is left as it is";
        return false;
    }
    file.settings[FoldName(section)][FoldName(key)] = tk::Text(value);
    return WriteSettingsFile(target, SerialiseSettings(file.settings), file.damaged, problem);
}

}  // namespace

Settings ReadSettingsFile(const std::string& path) {
    return ReadFile(path).settings;
}

bool UpdateSettingsFile(const std::string& folder, std::u16string_view section,
                        std::u16string_view key, std::u16string_view value) {
    const std::string path = folder + "/" + std::string(kFileName);
    std::string problem;
    if (!Update(folder, path, section, key, value, problem)) {
        Say("could not save settings file " + path + ": " + problem);
        return false;
    }
    return true;
}

}  // namespace store
