#include "store/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdlib>

#include "store/file_lock.h"
#include "store/private_directory.h"
#include "store/report.h"
#include "store/settings_file.h"
#include "store/settings_format.h"

namespace store {
namespace {

constexpr char kFileName[] = "settings.conf";
constexpr char kLockFileName[] = ".lock";
constexpr char kDefaultConfigDirectory[] = "/.config";
constexpr char kHexDigits[] = "0123456789ABCDEF";
// Stands for the empty application name; no other name encodes to a lone '%'.
constexpr char kEmptyNameFolder[] = "%";

tk::Text Fold(std::u16string_view name) {
    const QString folded =
        QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded();
    return tk::Text(reinterpret_cast<const char16_t*>(folded.utf16()),
                    static_cast<std::size_t>(folded.size()));
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
        return entry->pw_dir;
    }
    return {};
}

// Read afresh on every call, so that a change of the environment (as in the tests) takes effect.
std::string ConfigDirectory() {
    // The XDG rules say a relative XDG_CONFIG_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        std::string directory = xdg;
        while (directory.size() > 1 && directory.back() == '/') {
            directory.pop_back();
        }
        return directory;
    }
    return HomeDirectory() + kDefaultConfigDirectory;
}

std::string FolderName(std::u16string_view app) {
    const tk::Text folded = Fold(app);
    if (folded.empty()) {
        return kEmptyNameFolder;
    }
    const QByteArray utf8 =
        QString::fromUtf16(folded.data(), static_cast<qsizetype>(folded.size())).toUtf8();
    std::string name;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                           (byte == '.' && i > 0);
        if (plain) {
            name += static_cast<char>(byte);
        } else {
            name += '%';
            name += kHexDigits[byte >> 4];
            name += kHexDigits[byte & 0xF];
        }
    }
    return name;
}

std::string SettingsDirectory(std::u16string_view app) {
    return ConfigDirectory() + "/" + FolderName(app);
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
    const Settings settings = ReadSettingsFile(SettingsPath(app));
    const auto values = settings.find(Fold(section));
    if (values == settings.end()) {
        return {};
    }
    const auto value = values->second.find(Fold(key));
    return value == values->second.end() ? tk::Text() : value->second;
}

bool SaveSetting(std::u16string_view app, std::u16string_view section, std::u16string_view key,
                 std::u16string_view value) {
    const std::string directory = SettingsDirectory(app);
    const std::string path = directory + "/" + kFileName;
    std::string problem;
    if (!MakePrivateDirectory(directory, problem)) {
        ReportWriteProblem(path, problem);
        return false;
    }
    {
        // Held from the read to the rename, so that a value another writer saved in between is
        // neither lost nor overwritten with a stale copy.
        FileLock lock;
        if (!lock.Acquire(directory + "/" + kLockFileName, problem)) {
            ReportWriteProblem(path, problem);
            return false;
        }
        Settings settings = ReadSettingsFile(path);
        settings[Fold(section)][Fold(key)] = tk::Text(value);
        if (!WriteSettingsFile(path, SerialiseSettings(settings))) {
            return false;
        }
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
