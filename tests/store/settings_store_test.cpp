/*
 * Checks the settings store against real files in a temporary config folder: which names match,
 * what bytes are written, and what happens to damaged, linked, unreadable or locked files. The
 * tests plant bytes with WriteBytes or go through Save, then compare what Get returns with the raw
 * file, the folder listing and the text on standard error. Several change state of the whole
 * process, such as the environment, umask, resource limits or signal handling, and must put it
 * back before they end.
 */
#include "store/settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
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
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using store::kApplication;
using store::kSection;

// Binary mode keeps carriage returns and other bytes as they are. A file that cannot be opened
// gives an empty string, so a comparison with expected bytes fails rather than the helper.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Makes the parent folders first, so a test can plant a file before the store has created its
// folder. An existing file is cut to the new bytes, and a link is followed to its target.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Everything in the settings folder, so that a leftover temporary file shows up.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted to be compared with a
    // literal list.
    std::sort(names.begin(), names.end());
    return names;
}

tk::Text Get(std::u16string_view key) {
    return store::GetSetting(kApplication, kSection, key);
}
bool Save(std::u16string_view key, std::u16string_view value) {
    return store::SaveSetting(kApplication, kSection, key, value);
}

// Every test gets its own config folder through XDG_CONFIG_HOME, so no real user settings are read
// or written and nothing carries over between tests.
class SettingsStoreTest : public testing::Test {
  protected:
    // Worked out anew on each call, so it follows a test that points XDG_CONFIG_HOME elsewhere.
    // Keep a copy of the path if the old place is still needed after that.
    fs::path File() const { return store::SettingsPath(kApplication); }
    fs::path Folder() const { return File().parent_path(); }

    // What the next read says on standard error.
    std::string MessageOfGet(std::u16string_view key, tk::Text& value) {
        // The value goes out through the parameter because the return value is the captured text.
        // Do not call this inside another capture of standard error: googletest allows one at a
        // time.
        testing::internal::CaptureStderr();
        value = Get(key);
        return testing::internal::GetCapturedStderr();
    }

    const test_support::TempDir scratch_{"ssw-store", "XDG_CONFIG_HOME", "config"};
    // Must stay below scratch_, since members are initialised in the order of their declaration
    // and this one reads it.
    const fs::path root_ = scratch_.Path();
};

TEST_F(SettingsStoreTest, NamesCompareWithoutCase) {
    ASSERT_TRUE(Save(u"Keyword", u"secret"));
    EXPECT_EQ(Get(u"KeyWord"), u"secret");
    // The application and section names match in another case too, not just the key.
    EXPECT_EQ(store::GetSetting(u"RUDMEK", u"plimo", u"KEYWORD"), u"secret");

    ASSERT_TRUE(Save(u"Rocco", u"Yes"));
    EXPECT_EQ(Get(u"KeyWord"), u"secret") << "another value must not disturb the keyword";
    EXPECT_EQ(Get(u"rocco"), u"Yes");
    // An unknown section or application reads as empty text, just like a value that was never
    // saved.
    EXPECT_EQ(store::GetSetting(kApplication, u"Other", u"KeyWord"), u"");
    EXPECT_EQ(store::GetSetting(u"Other", kSection, u"KeyWord"), u"");
}

// A file in the layout that every build writes, with its names spelt by hand as the program
// spells them, and left in the state where an older build had added its own section beside it.
TEST_F(SettingsStoreTest, NamesInTheFileCompareWithoutCaseAndAreWrittenOnce) {
    WriteBytes(File(),
               "#ssstarwick settings 1\n[Plimo]\nKeyWord=typed\nRocco=Yes\nRoCCo=No\n[plimo]\n"
               "keyword=saved\n#end\n");
    tk::Text value;
    const std::string message = MessageOfGet(u"Keyword", value);
    EXPECT_EQ(value, u"saved") << "the later value counts";
    EXPECT_NE(message.find("line 5: a second value"), std::string::npos) << message;
    EXPECT_EQ(Get(u"rocco"), u"No");

    WriteBytes(File(), "#ssstarwick settings 1\n[Plimo]\nKeyWord=typed\nRocco=Yes\n#end\n");
    EXPECT_EQ(MessageOfGet(u"Keyword", value), "");
    EXPECT_EQ(value, u"typed");
    ASSERT_TRUE(Save(u"Keyword", u"new"));
    // The write turns section and key names to lower case but leaves the value Yes as it was, and
    // the option that was not being saved is carried over.
    EXPECT_EQ(ReadBytes(File()), "#ssstarwick settings 1\n[plimo]\nkeyword=new\nrocco=Yes\n#end\n");
    EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{".lock", "settings.conf"}))
        << "nothing was lost, so nothing is kept aside";
}

// Bytes as earlier builds wrote them read back, and writing the same values again gives the
// same bytes, so that an earlier build can still read the file.
TEST_F(SettingsStoreTest, FilesOfEarlierBuildsReadAndRewriteUnchanged) {
    const std::string earlier =
        "#ssstarwick settings 1\n[plimo]\nkeyword=a\\x3Db\\n\\\\ \xe6\x97\xa5 \\uD800 "
        "\xf0\x9f\x98\x80\nrocco=Yes\n#end\n";
    WriteBytes(File(), earlier);
    const tk::Text keyword = tk::Text(u"a=b\n\\ \u65E5 ") + u'\xD800' + u" \U0001F600";
    EXPECT_EQ(Get(u"KeyWord"), keyword);
    EXPECT_EQ(Get(u"Rocco"), u"Yes");
    ASSERT_TRUE(Save(u"Keyword", keyword));
    EXPECT_EQ(ReadBytes(File()), earlier);
}

// Each starts from a file with the keyword "secret" and the option on. What can be read is
// read, the damage is said once however often the file is read, and the next write keeps the
// damaged bytes beside the new file, which holds what was read and the new value.
TEST_F(SettingsStoreTest, DamagedFileGivesWhatCanBeReadAndIsKeptBeforeItIsReplaced) {
    // The cases cut this text by position. Taking 5 bytes off the end removes the end marker and
    // its newline; taking 8 leaves the last line as "rocco=Y", a line without an end, which must
    // not be taken for a value.
    const std::string good = "#ssstarwick settings 1\n[plimo]\nkeyword=secret\nrocco=Yes\n#end\n";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        tk::Text keyword;
        tk::Text option;
        // False only for the empty file, which holds no bytes worth keeping aside.
        bool kept = true;
    } cases[] = {
        {"a stray line",
         [&](auto& p) {
             WriteBytes(p, "#ssstarwick settings 1\n[plimo]\n\x01\xff stray\n" + good.substr(31));
         },
         u"secret", u"Yes"},
        {"no end marker", [&](auto& p) { WriteBytes(p, good.substr(0, good.size() - 5)); },
         u"secret", u"Yes"},
        {"cut inside a line", [&](auto& p) { WriteBytes(p, good.substr(0, good.size() - 8)); },
         u"secret", u""},
        {"no header, as typed by hand",
         [](auto& p) { WriteBytes(p, "[Plimo]\nKeyWord=secret\nRocco=Yes\n"); }, u"secret", u"Yes"},
        {"invalid UTF-8",
         [&](auto& p) {
             // 0xC3 opens a two-byte sequence and "(" cannot continue it. Only this value is lost;
             // the option on the next line is still read.
             WriteBytes(p, "#ssstarwick settings 1\n[plimo]\nkeyword=\xc3(\nrocco=Yes\n#end\n");
         },
         u"", u"Yes"},
        {"CRLF line ends",
         [](auto& p) {
             WriteBytes(p, "#ssstarwick settings 1\r\n[plimo]\r\nkeyword=secret\r\n#end\r\n");
         },
         u"", u""},
        {"over the size limit",
         [](auto& p) {
             // The option stands before the oversized value and is still expected to be empty: a
             // file over the limit is not read in part.
             WriteBytes(p, "#ssstarwick settings 1\n[plimo]\nrocco=Yes\nkeyword=" +
                               std::string(store::kMaxSettingsFileBytes, 's') + "\n#end\n");
         },
         u"", u""},
        {"a directory in its place",
         [](auto& p) {
             // The regular file has to go first, since a directory cannot be created under its
             // name. The file inside then shows whether the directory was kept with its contents.
             fs::remove(p);
             WriteBytes(p / "inside", "x");
         },
         u"", u""},
        {"empty", [](auto& p) { WriteBytes(p, ""); }, u"", u"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes what the case before kept aside, so that this one finds the plain
        // ".damaged" name free.
        fs::remove_all(Folder());
        WriteBytes(File(), good);
        c.damage(File());
        const bool regular = fs::is_regular_file(File());
        const std::string damaged = regular ? ReadBytes(File()) : "";

        tk::Text keyword;
        const std::string message = MessageOfGet(u"KeyWord", keyword);
        EXPECT_EQ(keyword, c.keyword);
        // Finding the prefix with rfind from position 0 means that the message starts with it, and
        // the single newline counted next means that it is one line.
        EXPECT_EQ(message.rfind("ssstarwick: settings file " + File().string(), 0), 0u) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        tk::Text option;
        EXPECT_EQ(MessageOfGet(u"Rocco", option), "") << "said once for this file";
        EXPECT_EQ(option, c.option);

        testing::internal::CaptureStderr();
        // Saves a third name, so both values read from the damaged file have to be carried over
        // into the new one rather than being overwritten by the test itself.
        EXPECT_TRUE(Save(u"Other", u"new"));
        const std::string kept_message = testing::internal::GetCapturedStderr();
        const fs::path kept = File().string() + ".damaged";
        EXPECT_EQ(fs::exists(kept), c.kept);
        if (c.kept) {
            EXPECT_NE(kept_message.find("kept it as " + kept.string()), std::string::npos)
                << kept_message;
            EXPECT_EQ(regular ? ReadBytes(kept) : ReadBytes(kept / "inside"),
                      regular ? damaged : "x");
        }
        // The replacement must parse without faults, or the next read would report damage again.
        EXPECT_EQ(store::ParseSettings(ReadBytes(File())).faults, std::vector<std::string>{});
        EXPECT_EQ(Get(u"KeyWord"), c.keyword);
        EXPECT_EQ(Get(u"Rocco"), c.option);
        EXPECT_EQ(Get(u"Other"), u"new");
    }
    // A second damage does not take the place of the first one kept.
    for (const std::string stray : {"first\n", "second\n"}) {
        // The last case above kept nothing, so the first stray file takes ".damaged" and the
        // second has to move on to ".damaged.2".
        WriteBytes(File(), stray);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Save(u"Other", u"again"));
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(ReadBytes(File().string() + ".damaged"), "first\n");
    EXPECT_EQ(ReadBytes(File().string() + ".damaged.2"), "second\n");
}

// People keep their dotfiles in a folder of their own and link them in.
TEST_F(SettingsStoreTest, WritesGoThroughALinkToItsTarget) {
    const fs::path target = root_ / "dotfiles" / "ssstarwick.conf";
    WriteBytes(target, "#ssstarwick settings 1\n[plimo]\nrocco=Yes\n#end\n");
    fs::create_directories(Folder());
    fs::create_symlink(target, File());
    ASSERT_TRUE(Save(u"KeyWord", u"linked"));
    // A write that renamed its new file over the link would leave a regular file here and the
    // target unchanged.
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(ReadBytes(target),
              "#ssstarwick settings 1\n[plimo]\nkeyword=linked\nrocco=Yes\n#end\n");
    // WriteBytes created the target with whatever the umask allowed; the save leaves it readable
    // and writable by its owner alone.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A damaged target is kept beside it, not beside the link.
    WriteBytes(target, "stray\n");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Save(u"KeyWord", u"again"));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(ReadBytes(target.string() + ".damaged"), "stray\n");
    EXPECT_EQ(Get(u"KeyWord"), u"again");
}

TEST_F(SettingsStoreTest, NeverWrittenAndClearedReadEmpty) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Get(u"KeyWord"), u"");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a missing file is no damage";
    EXPECT_FALSE(fs::exists(Folder())) << "reading must not create anything";

    ASSERT_TRUE(Save(u"Keyword", u"x"));
    // Saving empty text is how a value is cleared, and it then reads the same as one never
    // written.
    ASSERT_TRUE(Save(u"Keyword", u""));
    EXPECT_EQ(Get(u"KeyWord"), u"");
}

TEST_F(SettingsStoreTest, AwkwardTextsRoundTrip) {
    const struct {
        const char* name;
        // Texts with a nul need an explicit length, because building one from a bare literal stops
        // at the first nul. The 7 covers six characters and the literal's closing nul.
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
        {"4 MiB, as pasted by mistake", tk::Text(4 << 20, u'k')},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Save(u"KeyWord", c.text)) << c.name;
        EXPECT_EQ(Get(u"keyword"), c.text) << c.name;
    }
    // Names take the same escaping.
    const tk::Text awkward_name = u"a=b[c]\n\\";
    ASSERT_TRUE(store::SaveSetting(kApplication, awkward_name, awkward_name, u"v"));
    EXPECT_EQ(store::GetSetting(kApplication, awkward_name, awkward_name), u"v");
    // The 4 MiB keyword from the last case must survive a write to a different section.
    EXPECT_EQ(Get(u"KeyWord"), cases[std::size(cases) - 1].text);
}

// Each case saves an old value, arranges a failure, tries to save again and undoes the
// arrangement. Whatever the cause, the write must return false, print one line and leave the old
// bytes and the folder listing as they were.
TEST_F(SettingsStoreTest, FailedWriteReportsAndKeepsOldFile) {
    const struct {
        const char* name;
        // Sets up the failure and returns what to undo afterwards.
        std::function<std::function<void()>(const fs::path& root, const fs::path& file)> arrange;
        tk::Text value = u"new";
    } cases[] = {
        {"config folder below a regular file",
         [](auto& root, auto&) {
             // A regular file stands where a folder would be needed, so the config folder cannot
             // be created. There is nothing to undo here because the loop sets XDG_CONFIG_HOME
             // again itself.
             WriteBytes(root / "plain", "x");
             ::setenv("XDG_CONFIG_HOME", (root / "plain" / "config").c_str(), 1);
             return [] {};
         }},
        {"file size limit, as on a full disk",
         [](auto&, auto&) {
             rlimit old;
             ::getrlimit(RLIMIT_FSIZE, &old);
             rlimit small = old;
             // Only the soft limit is lowered, so it can be raised again afterwards. The 64 KiB
             // value exceeds 4096 bytes, and with SIGXFSZ ignored the write fails with an error
             // instead of ending the process.
             small.rlim_cur = 4096;
             ::signal(SIGXFSZ, SIG_IGN);
             ::setrlimit(RLIMIT_FSIZE, &small);
             return [old] {
                 ::setrlimit(RLIMIT_FSIZE, &old);
                 ::signal(SIGXFSZ, SIG_DFL);
             };
         },
         tk::Text(64 * 1024, u'n')},
        {"too large for a settings file", [](auto&, auto&) { return [] {}; },
         tk::Text(store::kMaxSettingsFileBytes, u'n')},
        {"a link planted as the lock file",
         [](auto& root, auto& file) {
             // The target does not exist, so opening the lock through the link with creation
             // allowed would make it appear, which the undo step checks. The real lock file waits
             // in the root folder meanwhile and is put back for the folder listing.
             fs::create_symlink(root / "elsewhere", file.parent_path() / ".lock.planted");
             fs::rename(file.parent_path() / ".lock", root / "lock.kept");
             fs::rename(file.parent_path() / ".lock.planted", file.parent_path() / ".lock");
             return [root, file] {
                 EXPECT_FALSE(fs::exists(root / "elsewhere")) << "the link was followed";
                 fs::remove(file.parent_path() / ".lock");
                 fs::rename(root / "lock.kept", file.parent_path() / ".lock");
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        ASSERT_TRUE(Save(u"KeyWord", u"old"));
        // Taken before the failure is arranged, since the first case moves File() to another
        // folder.
        const fs::path old_file = File();
        const std::string old_bytes = ReadBytes(old_file);

        const auto undo = c.arrange(root_, old_file);
        // Taken after the arrangement, because the message names the path that the failing write
        // aimed at.
        const std::string target = File().string();
        testing::internal::CaptureStderr();
        const bool saved = Save(u"KeyWord", c.value);
        const std::string message = testing::internal::GetCapturedStderr();
        // Comes before the checks, so that a lowered file size limit no longer holds for anything
        // they write.
        undo();

        EXPECT_FALSE(saved);
        EXPECT_EQ(message.rfind("ssstarwick: could not save settings file " + target + ": ", 0), 0u)
            << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        EXPECT_EQ(ReadBytes(old_file), old_bytes);
        EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{".lock", "settings.conf"}));
    }
}

// Run as a user whom the modes bind, since root reads and writes whatever they say.
TEST_F(SettingsStoreTest, UnreadableFileIsNeverReplacedAndReadOnlyFolderFailsTheWrite) {
    ASSERT_TRUE(Save(u"KeyWord", u"old"));
    const std::string old_bytes = ReadBytes(File());
    const bool ran = test_support::RunUnprivileged({root_}, [&] {
        fs::permissions(File(), fs::perms::none);
        tk::Text value;
        const std::string message = MessageOfGet(u"KeyWord", value);
        EXPECT_EQ(value, u"");
        EXPECT_NE(message.find("settings file " + File().string() + ": cannot read it"),
                  std::string::npos)
            << message;
        testing::internal::CaptureStderr();
        // Saving the option means writing the whole file again. With the keyword unreadable, a
        // replacement would lose it, so the write must refuse.
        EXPECT_FALSE(Save(u"Rocco", u"Yes"));
        const std::string refused = testing::internal::GetCapturedStderr();
        EXPECT_NE(refused.find("could not save settings file " + File().string() +
                               ": it cannot be read, so it is left as it is"),
                  std::string::npos)
            << refused;
        // Gives the file its mode back first, so that the folder is the only obstacle in the next
        // step.
        fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);

        // Without write permission the folder lets the old file be read but no new entry be
        // created or renamed in it.
        fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Save(u"KeyWord", u"new"));
        const std::string failed = testing::internal::GetCapturedStderr();
        EXPECT_NE(failed.find("could not save settings file " + File().string()), std::string::npos)
            << failed;
        fs::permissions(Folder(), fs::perms::owner_all);
        EXPECT_EQ(Get(u"KeyWord"), u"old");
    });
    if (!ran) {
        GTEST_SKIP() << "no unprivileged user who can reach the settings folder";
    }
    EXPECT_EQ(ReadBytes(File()), old_bytes);
    EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{".lock", "settings.conf"}));
}

// Another program that keeps the lock costs one failed write, not a frozen dialog; readers
// never wait for it.
TEST_F(SettingsStoreTest, AHeldLockFailsTheWriteAfterABoundedWait) {
    ASSERT_TRUE(Save(u"KeyWord", u"old"));
    // Two pipes keep the processes in step: through the first the child reports that it has the
    // lock, through the second the parent tells it to let go.
    int held[2];
    int release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Opened after the fork, so the child has an open file of its own. An flock lock belongs
        // to that open file and conflicts with one taken through the parent's.
        const int fd = ::open((Folder() / ".lock").c_str(), O_RDWR);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
        (void)!::write(held[1], locked ? "y" : "n", 1);
        char go;
        (void)!::read(release[0], &go, 1);
        // Leaves without running the exit handlers or flushing the buffers inherited from the test
        // process. Its descriptors close here, and the lock goes with them.
        std::_Exit(0);
    }
    char locked = 0;
    // Blocks until the child has reported. Without this the write below could run before the lock
    // is taken and succeed.
    ASSERT_EQ(::read(held[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');

    EXPECT_EQ(Get(u"KeyWord"), u"old");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Save(u"KeyWord", u"new"));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("another program has held " + (Folder() / ".lock").string()),
              std::string::npos)
        << message;

    (void)!::write(release[1], "g", 1);
    ::waitpid(holder, nullptr, 0);
    for (const int fd : {held[0], held[1], release[0], release[1]}) {
        ::close(fd);
    }
    EXPECT_EQ(Get(u"KeyWord"), u"old");
    // The child has been waited for, so its lock is gone and the write that failed before now goes
    // through.
    EXPECT_TRUE(Save(u"KeyWord", u"new"));
    EXPECT_EQ(Get(u"KeyWord"), u"new");
}

TEST_F(SettingsStoreTest, FileAndFoldersAreTheUsersAlone) {
    const auto mode = [](const fs::path& p) {
        struct stat status;
        ::stat(p.c_str(), &status);
        // Keeps the permission bits and drops the file type that st_mode also holds.
        return status.st_mode & 0777;
    };
    const mode_t old_umask = ::umask(0);  // the modes must not rest on a strict umask
    // Both results are stored and asserted later: a failing ASSERT returns from the test at once,
    // which would leave the process with a umask of 0.
    const bool saved = Save(u"KeyWord", u"x");
    ::chmod(File().c_str(), 0644);
    // The file was just loosened to 0644, so this second write shows whether the old mode is
    // copied or 0600 is set afresh.
    const bool saved_again = Save(u"KeyWord", u"y");
    ::umask(old_umask);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(saved_again);
    EXPECT_EQ(mode(File()), 0600u) << "a write does not take over a looser mode";
    EXPECT_EQ(mode(Folder()), 0700u);
    EXPECT_EQ(mode(Folder().parent_path()), 0700u) << "the config folder we created";
}

}  // namespace
