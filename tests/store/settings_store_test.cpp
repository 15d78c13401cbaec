/*
 * Drives the settings store against real files and checks that values survive odd texts, damaged
 * files, failed writes, killed writers and writers at work together. Each test points
 * XDG_CONFIG_HOME at a folder of its own, and the store finds its file through that variable.
 * Values go in and out through Save and Get, while ReadBytes, WriteBytes and FolderEntries look at
 * or alter the file behind the store's back. ParseSettings tells a whole file from a damaged one,
 * which Get alone cannot do because damage reads as empty text.
 */
#include "store/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "store/settings_file.h"
#include "store/settings_format.h"

namespace {

namespace fs = std::filesystem;
using store::kApplication;
using store::kSection;

constexpr int kKillTrials = 30;
// Also the length of the longest run of # in a key, since each write adds one more.
constexpr int kWritesPerConcurrentWriter = 40;

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Gives an empty string for a file that is missing or cannot be opened, the same as for an empty
// one.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the function returns. Old content is cut off on opening.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Everything in the settings folder, so that a leftover temporary file shows up.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted to compare with a fixed list. Names
    // that start with a dot are included.
    std::sort(names.begin(), names.end());
    return names;
}

tk::Text Get(std::u16string_view key) {
    return store::GetSetting(kApplication, kSection, key);
}
bool Save(std::u16string_view key, std::u16string_view value) {
    return store::SaveSetting(kApplication, kSection, key, value);
}

// Gives each test a new root folder. The config folder below it is not created here, so the first
// save has to make it.
class SettingsStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X characters.
        char name[] = "/tmp/store_test.XXXXXX";
        root_ = ::mkdtemp(name);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    }
    void TearDown() override {
        // A test may have taken permissions away; give them back so the tree can go.
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            // The iterator enters a folder only when it moves on, so permissions given back here
            // come in time for the descent into that same folder.
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(root_);
    }

    // Worked out anew on each call, so it follows a change of XDG_CONFIG_HOME within a test.
    fs::path File() const { return store::SettingsPath(kApplication); }
    fs::path Folder() const { return File().parent_path(); }

    fs::path root_;
};

TEST_F(SettingsStoreTest, NamesCompareWithoutCase) {
    ASSERT_TRUE(Save(u"Keyword", u"secret"));
    EXPECT_EQ(Get(u"KeyWord"), u"secret");
    EXPECT_EQ(store::GetSetting(u"RUDMEK", u"plimo", u"KEYWORD"), u"secret");

    ASSERT_TRUE(Save(u"Rocco", u"Yes"));
    EXPECT_EQ(Get(u"KeyWord"), u"secret") << "another value must not disturb the keyword";
    EXPECT_EQ(Get(u"rocco"), u"Yes");
    EXPECT_EQ(store::GetSetting(kApplication, u"Other", u"KeyWord"), u"");
    EXPECT_EQ(store::GetSetting(u"Other", kSection, u"KeyWord"), u"");
}

TEST_F(SettingsStoreTest, NeverWrittenAndClearedReadEmpty) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Get(u"KeyWord"), u"");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a missing file is no damage";
    EXPECT_FALSE(fs::exists(Folder())) << "reading must not create anything";

    ASSERT_TRUE(Save(u"Keyword", u"x"));
    // Saving an empty text is how a value is cleared. A reader cannot tell it from a value that
    // was never written.
    ASSERT_TRUE(Save(u"Keyword", u""));
    EXPECT_EQ(Get(u"KeyWord"), u"");
}

TEST_F(SettingsStoreTest, AwkwardTextsRoundTrip) {
    const struct {
        const char* name;
        // Texts with an embedded nul need an explicit length, as construction from a plain literal
        // would stop at the nul.
        tk::Text text;
    } cases[] = {
        {"newlines", u"one\ntwo\n\nthree\r\n"},
        {"syntax characters", u"a=b==[plimo]\n[x]=y\n#end\n#ssstarwick settings 1"},
        {"backslashes", u"\\ \\\\ \\n \\x41 \\u0041 trailing\\"},
        {"nul and controls", tk::Text(u"a\0b\t\x7f\x1b", 7)},
        {"spaces kept", u"  padded  "},
        {"Japanese", u"日本語のキーワード"},
        {"outside the BMP", u"\U0001F600 \U00020000"},
        {"lone surrogates", tk::Text(u"\xD800x\xDFFF", 3)},
        {"100 kB", tk::Text(100 * 1024, u'k') + u"\nend"},
    };
    for (const auto& c : cases) {
        // The cases share one key, so each save must also replace the whole of the text before it,
        // whether that was longer or shorter.
        ASSERT_TRUE(Save(u"KeyWord", c.text)) << c.name;
        EXPECT_EQ(Get(u"keyword"), c.text) << c.name;
    }
    // Names take the same escaping.
    const tk::Text awkward_name = u"a=b[c]\n\\";
    ASSERT_TRUE(store::SaveSetting(kApplication, awkward_name, awkward_name, u"v"));
    EXPECT_EQ(store::GetSetting(kApplication, awkward_name, awkward_name), u"v");
    // The 100 kB value must come through the rewrite that added a section with an awkward name.
    EXPECT_EQ(Get(u"KeyWord"), cases[std::size(cases) - 1].text);
}

TEST_F(SettingsStoreTest, DamagedFileReadsEmptyAndNextWriteReplacesIt) {
    ASSERT_TRUE(Save(u"KeyWord", u"secret"));
    const std::string good = ReadBytes(File());
    // The closing mark is what shows that a file is complete. The two cuts below rely on it being
    // the last line.
    ASSERT_TRUE(good.ends_with("#end\n")) << good;

    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool needs_non_root = false;
    } cases[] = {
        {"garbage", [](auto& p) { WriteBytes(p, "keyword=secret\n\x01\xff garbage\n"); }},
        {"empty", [](auto& p) { WriteBytes(p, ""); }},
        {"cut at a line end",
         [&](auto& p) {
             // What is left consists of well-formed lines only, so nothing but the absent closing
             // mark gives the cut away.
             WriteBytes(p, good.substr(0, good.size() - std::string("#end\n").size()));
         }},
        {"cut inside a line", [&](auto& p) { WriteBytes(p, good.substr(0, good.size() - 8)); }},
        {"invalid UTF-8",
         [](auto& p) { WriteBytes(p, "#ssstarwick settings 1\n[plimo]\nkeyword=\xc3(\n#end\n"); }},
        {"CRLF line ends",
         [](auto& p) {
             WriteBytes(p, "#ssstarwick settings 1\r\n[plimo]\r\nkeyword=secret\r\n#end\r\n");
         }},
        {"oversized",
         [](auto& p) {
             // The value alone is as long as the limit, so the header and the key name push the
             // file over it.
             WriteBytes(p, "#ssstarwick settings 1\n[plimo]\nkeyword=" +
                               std::string(store::kMaxSettingsFileBytes, 's') + "\n#end\n");
         }},
        {"a directory in its place",
         [](auto& p) {
             // The file has to go first, as a folder cannot be created under a name that is taken.
             fs::remove(p);
             fs::create_directory(p);
         }},
        {"unreadable", [](auto& p) { fs::permissions(p, fs::perms::none); }, true},
    };
    for (const auto& c : cases) {
        if (c.needs_non_root && RunningAsRoot()) {
            continue;  // root reads any file whatever its mode
        }
        SCOPED_TRACE(c.name);
        // Clears what the last case left, including a folder, which WriteBytes could not open as a
        // file.
        fs::remove_all(File());
        WriteBytes(File(), good);
        c.damage(File());

        testing::internal::CaptureStderr();
        EXPECT_EQ(Get(u"KeyWord"), u"");
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(File().string()), std::string::npos) << message;
        // One line break means one message for one read, so a damaged file does not flood the
        // output.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

        testing::internal::CaptureStderr();
        EXPECT_TRUE(Save(u"Rocco", u"Yes"));
        // The save may report the damage again. That text is taken out of the test output and not
        // checked.
        testing::internal::GetCapturedStderr();
        store::Settings parsed;
        std::string problem;
        // Parsing the raw bytes proves that the save wrote a complete new file and did not add to
        // the damaged one.
        EXPECT_TRUE(store::ParseSettings(ReadBytes(File()), parsed, problem)) << problem;
        EXPECT_EQ(Get(u"Rocco"), u"Yes");
        EXPECT_EQ(Get(u"KeyWord"), u"") << "nothing of the damaged file may survive";
    }
}

TEST_F(SettingsStoreTest, FailedWriteReportsAndKeepsOldFile) {
    const struct {
        const char* name;
        // Sets up the failure and returns what to undo afterwards.
        std::function<std::function<void()>(const fs::path& root, const fs::path& file)> arrange;
        tk::Text value = u"new";
        bool needs_non_root = false;
    } cases[] = {
        {"config folder below a regular file",
         [](auto& root, auto&) {
             // A regular file stands where a parent folder is needed, so creating the folders
             // fails even for root.
             WriteBytes(root / "plain", "x");
             ::setenv("XDG_CONFIG_HOME", (root / "plain" / "config").c_str(), 1);
             return [] {};
         }},
        {"file size limit, as on a full disk",
         [](auto&, auto&) {
             rlimit old;
             ::getrlimit(RLIMIT_FSIZE, &old);
             rlimit small = old;
             // Only the soft limit is lowered, since a process without privileges could not raise
             // a lowered hard limit again. With SIGXFSZ ignored, a write past 4096 bytes returns
             // an error instead of ending the process.
             small.rlim_cur = 4096;
             ::signal(SIGXFSZ, SIG_IGN);
             ::setrlimit(RLIMIT_FSIZE, &small);
             // The old limit is captured by value because the undo runs after this function has
             // returned.
             return [old] {
                 ::setrlimit(RLIMIT_FSIZE, &old);
                 ::signal(SIGXFSZ, SIG_DFL);
             };
         },
         tk::Text(64 * 1024, u'n')},
        {"too large for a settings file", [](auto&, auto&) { return [] {}; },
         tk::Text(store::kMaxSettingsFileBytes, u'n')},
        {"a full directory in its place",
         [](auto&, auto& file) {
             // The good file is put aside and a folder with something in it takes its name. A file
             // cannot be renamed over a folder, so the last step of a replacing write must fail.
             fs::rename(file, file.string() + ".kept");
             WriteBytes(file / "inside", "x");
             return [file] {
                 // The folder goes first, or the kept file could not take its name back.
                 fs::remove_all(file);
                 fs::rename(file.string() + ".kept", file);
             };
         }},
        {"read-only folder",
         [](auto&, auto& file) {
             // Without write permission no entry can be added or renamed here, though the old file
             // stays readable.
             fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
             return [file] { fs::permissions(file.parent_path(), fs::perms::owner_all); };
         },
         u"new", true},
    };
    for (const auto& c : cases) {
        if (c.needs_non_root && RunningAsRoot()) {
            continue;  // root writes into any folder whatever its mode
        }
        SCOPED_TRACE(c.name);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ASSERT_TRUE(Save(u"KeyWord", u"old"));
        // Kept now because the first case changes the variable, after which File() names another
        // path.
        const fs::path old_file = File();
        const std::string old_bytes = ReadBytes(old_file);

        const auto undo = c.arrange(root_, old_file);
        // Asked for after the arrangement, so that it is the path the failing save will try and
        // name in its message.
        const std::string target = File().string();
        testing::internal::CaptureStderr();
        const bool saved = Save(u"KeyWord", c.value);
        const std::string message = testing::internal::GetCapturedStderr();
        // Undone before the checks, which need the old file in its place and must not run under
        // the lowered file size limit.
        undo();

        EXPECT_FALSE(saved);
        EXPECT_NE(message.find("could not save settings file " + target), std::string::npos)
            << message;
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        EXPECT_EQ(ReadBytes(old_file), old_bytes);
        // The lock file stays after a save. Any further name would be a temporary file left by the
        // failed write.
        EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{".lock", "settings.conf"}));
    }
}

TEST_F(SettingsStoreTest, FileAndFoldersAreTheUsersAlone) {
    const mode_t old_umask = ::umask(0);  // the modes must not rest on a strict umask
    const bool saved = Save(u"KeyWord", u"x");
    ::umask(old_umask);
    ASSERT_TRUE(saved);
    const auto mode = [](const fs::path& p) {
        struct stat status;
        ::stat(p.c_str(), &status);
        // Drops the file type bits and keeps the nine permission bits.
        return status.st_mode & 0777;
    };
    EXPECT_EQ(mode(File()), 0600u);
    EXPECT_EQ(mode(Folder()), 0700u);
    EXPECT_EQ(mode(Folder().parent_path()), 0700u) << "the config folder we created";
}

TEST_F(SettingsStoreTest, KilledWriterLeavesOldOrNewValueWhole) {
    const tk::Text first(200 * 1024, u'a');
    // The two values differ in length and in letters, so a mixture of both can equal neither. The
    // line break and the equals sign put escaping into the large write as well.
    const tk::Text second = tk::Text(150 * 1024, u'b') + u"\n=";
    ASSERT_TRUE(Save(u"KeyWord", first));
    // The fixed seed gives the same delays on each run, though where the kill lands in a write
    // still varies.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay_us(0, 4000);

    for (int trial = 0; trial < kKillTrials; ++trial) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child has no way out of this loop but the kill, so it never gets back into the
            // test framework.
            for (;;) {
                Save(u"KeyWord", second);
                Save(u"KeyWord", first);
            }
        }
        ::usleep(delay_us(random));
        // A reader takes no lock, so it may read in the middle of a write.
        const tk::Text during = Get(u"KeyWord");
        EXPECT_TRUE(during == first || during == second) << "trial " << trial;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        store::Settings parsed;
        std::string problem;
        // The child has been waited for, so the file no longer changes. Parsing it here catches
        // damage with its reason, before Get would report it as empty text.
        ASSERT_TRUE(store::ParseSettings(ReadBytes(File()), parsed, problem))
            << "trial " << trial << ": " << problem;
        const tk::Text after = Get(u"KeyWord");
        EXPECT_TRUE(after == first || after == second) << "trial " << trial;
    }
    // The next write clears away whatever temporary file a killed writer left.
    ASSERT_TRUE(Save(u"Rocco", u"Yes"));
    EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{".lock", "settings.conf"}));
}

TEST_F(SettingsStoreTest, ConcurrentWritersLoseNothing) {
    // A pipe used as a starting gate: nothing is ever written to it, and a read returns once every
    // write end is closed.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> writers;
    // Different first letters keep the keys of the two writers apart, so a missing key can only
    // come from a lost update.
    for (char16_t writer : {u'p', u'q'}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            // The child has closed its own copy of the write end first. Otherwise it would hold
            // the pipe open itself and wait for ever.
            char go;
            (void)!::read(start[0], &go, 1);  // released together with the other writer
            bool all_saved = true;
            for (int n = 0; n < kWritesPerConcurrentWriter; ++n) {
                // For the first writer the keys are p#, p##, p### and so on up to forty signs.
                const tk::Text key = tk::Text(1, writer) + tk::Text(n + 1, u'#');
                // Saves go on after a failure, and the exit status reports it at the end.
                all_saved &= Save(key, key + u"=value");
            }
            // Leaves at once, without running the fixture's TearDown, which would delete the
            // folder the other writer is still using.
            std::_Exit(all_saved ? 0 : 1);
        }
        writers.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);  // end of file releases both readers at once
    for (const pid_t child : writers) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Each of the 80 keys must be there. Had one writer saved from a stale copy of the file, a key
    // of the other would be gone.
    for (char16_t writer : {u'p', u'q'}) {
        for (int n = 0; n < kWritesPerConcurrentWriter; ++n) {
            const tk::Text key = tk::Text(1, writer) + tk::Text(n + 1, u'#');
            EXPECT_EQ(Get(key), key + u"=value");
        }
    }
}

}  // namespace
