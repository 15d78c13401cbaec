#include "store/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <QUrl>
#include <chrono>

#include "store/file_lock.h"
#include "store/settings_file.h"
#include "store/settings_format.h"

namespace store {
namespace {

constexpr char kFileName[] = "settings.conf";
constexpr char kLockFileName[] = ".lock";
constexpr char kDefaultConfigDirectory[] = "/.config";
// Stands for the empty application name; no other name encodes to a lone '%'.
constexpr char kEmptyNameFolder[] = "%";
// Long enough for any write another instance has under way, short enough that the dialog never
// seems to hang on a lock that some other program keeps.
constexpr std::chrono::milliseconds kLockPatience{2000};

// Read afresh on every call, so that a change of the environment (as in the tests) takes effect.
std::string ConfigDirectory() {
    // The XDG rules say a relative XDG_CONFIG_HOME is to be ignored.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(xdg)) {
        return QFile::encodeName(QDir::cleanPath(xdg)).toStdString();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home + std::string(kDefaultConfigDirectory);
    }
    const passwd* entry = ::getpwuid(::getuid());
    return (entry != nullptr && entry->pw_dir ? entry->pw_dir : "") +
           std::string(kDefaultConfigDirectory);
}

// Dots and slashes are encoded too, so that no name reaches outside the config directory.
std::string SettingsDirectory(std::u16string_view app) {
    const QByteArray folder =
        QUrl::toPercentEncoding(QString::fromStdU16String(FoldName(app)), {}, "./~");
    return ConfigDirectory() + "/" + (folder.isEmpty() ? kEmptyNameFolder : folder.toStdString());
}

bool Save(const std::string& directory, std::u16string_view section, std::u16string_view key,
          std::u16string_view value, std::string& problem) {
    if (!MakePrivateDirectory(directory, problem)) {
        return false;
    }
    // Held from the read to the rename, so that a value another writer saved in between is
    // neither lost nor overwritten with a stale copy.
    FileLock lock;
    if (!lock.Acquire(directory + "/" + kLockFileName, kLockPatience, problem)) {
        return false;
    }
    RemoveLeftoverTemporaries(directory + "/" + kFileName);
    const std::string path = WritePath(directory + "/" + kFileName);
    SettingsFile file = ReadSettingsFile(path);
    if (!file.readable) {
        problem = "it cannot be read, so it is left as it is";
        return false;
    }
    file.settings[FoldName(section)][FoldName(key)] = tk::Text(value);
    return WriteSettingsFile(path, SerialiseSettings(file.settings), file.damaged, problem);
}

WriteObserver& Observer() {
    static WriteObserver observer;
    return observer;
}

}  // namespace

std::string SettingsPath(std::u16string_view app) {
    return SettingsDirectory(app) + "/" + kFileName;
}

tk::Text GetSetting(std::u16string_view app, std::u16string_view section, std::u16string_view key) {
    const Settings settings = ReadSettingsFile(SettingsPath(app)).settings;
    const auto values = settings.find(FoldName(section));
    if (values == settings.end()) {
        return {};
    }
    const auto value = values->second.find(FoldName(key));
    return value == values->second.end() ? tk::Text() : value->second;
}

bool SaveSetting(std::u16string_view app, std::u16string_view section, std::u16string_view key,
                 std::u16string_view value) {
    std::string problem;
    if (!Save(SettingsDirectory(app), section, key, value, problem)) {
        Say("could not save settings file " + SettingsPath(app) + ": " + problem);
        return false;
    }
    // Outside the lock, so that an observer may read or write the settings itself.
    if (const WriteObserver& observer = Observer()) {
        observer(app, section, key, value);
    }
    return true;
}

void SetWriteObserver(WriteObserver observer) {
    Observer() = std::move(observer);
}

}  // namespace store
