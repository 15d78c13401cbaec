#include "store/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <QUrl>

#include "store/settings_file.h"
#include "store/settings_format.h"

namespace store {
namespace {

constexpr char kDefaultConfigDirectory[] = "/.config";
// Stands for the empty application name; no other name encodes to a lone '%'.
constexpr char kEmptyNameFolder[] = "%";

// Read afresh on every call, so that a change of the environment (as in the tests) takes effect.
std::string ConfigDirectory() {
    // The XDG rules say a relative XDG_CONFIG_HOME is to be ignored.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(xdg)) {
        return QFile::encodeName(QDir::cleanPath(xdg)).toStdString();
    }
    // Without HOME, Qt would give "/"; the password entry knows better.
    const passwd* entry = qEnvironmentVariableIsEmpty("HOME") ? ::getpwuid(::getuid()) : nullptr;
    return (entry != nullptr && entry->pw_dir != nullptr
                ? std::string(entry->pw_dir)
                : QFile::encodeName(QDir::homePath()).toStdString()) +
           kDefaultConfigDirectory;
}

// Dots and slashes are encoded too, so that no name reaches outside the config directory.
std::string SettingsDirectory(std::u16string_view app) {
    const QByteArray folder =
        QUrl::toPercentEncoding(QString::fromStdU16String(FoldName(app)), {}, "./~");
    return ConfigDirectory() + "/" + (folder.isEmpty() ? kEmptyNameFolder : folder.toStdString());
}

WriteObserver& Observer() {
    static WriteObserver observer;
    return observer;
}

}  // namespace

std::string SettingsPath(std::u16string_view app) {
    return SettingsDirectory(app) + "/" + std::string(kFileName);
}

tk::Text GetSetting(std::u16string_view app, std::u16string_view section, std::u16string_view key) {
    const Settings settings = ReadSettingsFile(SettingsPath(app));
    const auto values = settings.find(FoldName(section));
    if (values == settings.end()) {
        return {};
    }
    const auto value = values->second.find(FoldName(key));
    return value == values->second.end() ? tk::Text() : value->second;
}

bool SaveSetting(std::u16string_view app, std::u16string_view section, std::u16string_view key,
                 std::u16string_view value) {
    if (!UpdateSettingsFile(SettingsDirectory(app), section, key, value)) {
        return false;
    }
    // After the lock is let go, so that an observer may read or write the settings itself.
    if (const WriteObserver& observer = Observer()) {
        observer(app, section, key, value);
    }
    return true;
}

void SetWriteObserver(WriteObserver observer) {
    Observer() = std::move(observer);
}

}  // namespace store
