#pragma once
// SaverMain on a fresh scripted platform with an empty settings folder of its own, run to the end
// of its process.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "app/saver_main.h"
#include "tests/support/temp_dir.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/random.h"
#include "toolkit/script/scripted_backend.h"

class SaverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config_.emplace("ssw-saver", "XDG_CONFIG_HOME");
        tk::ResetForms();
        tk::SetPlatform(&platform);
    }

    void TearDown() override {
        tk::SetRandomSource({});
        tk::ResetForms();
        tk::SetPlatform(nullptr);
        config_.reset();
    }

    // A fresh platform and settings folder, for each case of a table.
    void Restart() {
        TearDown();
        platform = tk::script::ScriptedBackend{};
        SetUp();
    }

    // The status the process ended with: 0 when the program ended it, kStoppedByTest when the
    // pump limit did. Anything else thrown (an index outside a table) fails the test.
    int Run() {
        try {
            SaverMain();
        } catch (const tk::script::ProcessEnded& e) {
            return e.status;
        }
        ADD_FAILURE() << "SaverMain returned";
        return 1;
    }

    bool Logged(const std::string& line) const {
        const auto& log = platform.Log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    const std::filesystem::path& ConfigDir() const { return config_->Path(); }

    tk::script::ScriptedBackend platform;

  private:
    std::optional<test_support::TempDir> config_;
};
