// The program's two roads with a settings file of which nothing can be used: the show runs its
// six characters and the dialog opens empty, as with nothing stored, and each process says once
// on standard error what is wrong with which file.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "config/form3.h"
#include "saver_fixture.h"
#include "show/show_state.h"
#include "store/settings_file.h"
#include "store/settings_store.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

// A screen and a line so small that each scroll takes a few steps.
constexpr float kScreenTwips = 1500;
constexpr std::int64_t kStepUs = 100'000;
// One more than the short cycle, so that its wrap shows.
constexpr int kAdvances = 7;
constexpr float kZoomInDraw = 0.5f;

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// Each starts from a file that holds the option on and a keyword.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"garbage", [](const fs::path& p) { WriteBytes(p, "\x01\xff rocco=Yes\n"); }},
        {"empty", [](const fs::path& p) { WriteBytes(p, ""); }},
        {"cut short in its first value",
         [](const fs::path& p) {
             std::ifstream in(p, std::ios::binary);
             std::string bytes((std::istreambuf_iterator<char>(in)), {});
             WriteBytes(p, bytes.substr(0, bytes.find("=kw")));
         }},
        {"oversized",
         [](const fs::path& p) {
             WriteBytes(p, "#ssstarwick settings 1\n[plimo]\nrocco=Yes\nkeyword=" +
                               std::string(store::kMaxSettingsFileBytes, 'k') + "\n#end\n");
         }},
        {"a directory in its place",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
        {"unreadable", [](const fs::path& p) { fs::permissions(p, fs::perms::none); }},
    };
    return damages;
}

class DamagedSettingsTest : public SaverTest {
  protected:
    void Arrange(const Damage& damage) {
        Restart();
        EXPECT_TRUE(store::SaveSetting(store::kApplication, store::kSection, u"Rocco", u"Yes"));
        EXPECT_TRUE(store::SaveSetting(store::kApplication, store::kSection, u"KeyWord", u"kw"));
        file_ = store::SettingsPath(store::kApplication);
        damage.apply(file_);
    }

    // Root reads a file whatever its mode, so the unreadable file is tried by a user whom the
    // mode binds. False when there is no such user, or it cannot reach the settings folder.
    bool Try(const Damage& damage, const std::function<void()>& check) {
        if (std::string(damage.name) != "unreadable") {
            check();
            return true;
        }
        return test_support::RunUnprivileged({file_.parent_path().parent_path()}, check);
    }

    // Standard error holds one line, the store's message about this file, however often the
    // file was read.
    void ExpectOneMessageAboutTheFile(const std::string& errors) {
        EXPECT_EQ(errors.rfind("ssstarwick: settings file " + file_.string(), 0), 0u) << errors;
        EXPECT_TRUE(errors.ends_with("; reading it as empty\n") ||
                    errors.ends_with("; reading the rest\n") || errors.ends_with(" is empty\n"))
            << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }

    fs::path file_;
};

TEST_F(DamagedSettingsTest, TheShowRunsSixCharactersAndSaysWhichFileItIgnored) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        Arrange(damage);
        const bool tried = Try(damage, [&] {
            platform.SetCommandLine(u"/S");
            platform.SetScreen(kScreenTwips, kScreenTwips);
            platform.SetStepUs(kStepUs);
            platform.SetTextMeasure([](const tk::Font&, const tk::Text&) { return 1.0f; });
            std::vector<int> rows;
            tk::SetRandomSource([&] {
                rows.push_back(CurrentIndex);
                if (rows.size() == kAdvances) {
                    throw tk::script::ProcessEnded{tk::script::kStoppedByTest};
                }
                return kZoomInDraw;
            });
            testing::internal::CaptureStderr();
            const int status = Run();
            const std::string errors = testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, tk::script::kStoppedByTest);
            EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
            // The option is read at every advance, but the damage is said once.
            ExpectOneMessageAboutTheFile(errors);
        });
        if (!tried) {
            GTEST_SKIP() << "no unprivileged user who can reach the settings folder";
        }
    }
}

TEST_F(DamagedSettingsTest, TheDialogOpensEmptyAndWritesNothing) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        Arrange(damage);
        const bool tried = Try(damage, [&] {
            const fs::file_time_type before = fs::last_write_time(file_);
            platform.SetCommandLine(u"/C");
            platform.StopAfterPumps(5);
            testing::internal::CaptureStderr();
            const int status = Run();
            const std::string errors = testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, tk::script::kStoppedByTest);
            ASSERT_TRUE(form3.Loaded());
            EXPECT_EQ(form3.Text1.Text(), u"");
            EXPECT_EQ(form3.Check1.Value(), 0);
            EXPECT_FALSE(form3.Check1.Enabled());
            // Opening writes back only what it read, and it read nothing.
            EXPECT_EQ(fs::last_write_time(file_), before);
            ExpectOneMessageAboutTheFile(errors);
        });
        if (!tried) {
            GTEST_SKIP() << "no unprivileged user who can reach the settings folder";
        }
    }
}

}  // namespace
