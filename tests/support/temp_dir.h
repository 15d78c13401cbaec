#pragma once
// A scratch folder of one test, under $TMPDIR (else /tmp), that goes with its owner however the
// test ends: a failed ASSERT returns from the test body, but the fixture's members are still
// destroyed. Environment variables pointed into it get their old values back first, so that no
// later test reads a folder that is gone.

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

class TempDir {
  public:
    // Made private to its user (mode 0700) as mkdtemp makes it; RunUnprivileged hands it over to
    // the unprivileged user when a case needs that.
    explicit TempDir(std::string_view prefix) {
        std::string name =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder like " + name);
        }
        path_ = name;
    }
    // The folder, with `variable` pointed at `below` inside it until the folder goes.
    TempDir(std::string_view prefix, const char* variable, const std::filesystem::path& below = {})
        : TempDir(prefix) {
        Export(variable, below);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    ~TempDir() {
        for (const auto& [name, value] : saved_) {
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
        // A test may have taken permissions away to make a write fail; as an unprivileged user
        // the tree could not be emptied without them.
        std::error_code ignored;
        ::chmod(path_.c_str(), S_IRWXU);
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (!it->is_symlink(ignored) && it->is_directory(ignored)) {
                ::chmod(it->path().c_str(), S_IRWXU);
            }
        }
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

    // Points `variable` at `below` inside the folder; the value from before comes back when the
    // folder goes, whatever the test set it to meanwhile.
    void Export(const char* variable, const std::filesystem::path& below = {}) {
        Save(variable);
        ::setenv(variable, (below.empty() ? path_ : path_ / below).c_str(), 1);
    }
    // Until the folder goes, `variable` is unset.
    void Unset(const char* variable) {
        Save(variable);
        ::unsetenv(variable);
    }

  private:
    // The value from before the first change only: that is the one to put back.
    void Save(const char* variable) {
        if (saved_.count(variable) == 0) {
            const char* value = std::getenv(variable);
            saved_.emplace(variable, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    std::filesystem::path path_;
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace test_support
