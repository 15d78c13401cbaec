// The store under hundreds of faults: writers killed at random moments of a write, two writers
// at once with a reader between them while one of them is killed again and again, a file cut
// short at every byte and bytes changed at random. A read always sees one write whole; of a
// damaged file it gets each value whole or not at all, with one message, never a crash.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "store/settings_format.h"
#include "store/settings_store.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using store::kApplication;
using store::kSection;

constexpr std::uint32_t kSeed = 424242;
constexpr int kKillTrials = 400;
constexpr int kConcurrentReads = 300;
constexpr int kMutations = 2000;
constexpr int kWritesPerConcurrentWriter = 40;
// Long enough that a kill often falls inside the write; short enough for hundreds of trials.
constexpr std::size_t kLargestValue = 64 * 1024;
constexpr int kTimedWrites = 10;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

tk::Text Get() {
    return store::GetSetting(kApplication, kSection, u"KeyWord");
}
bool Save(const tk::Text& value) {
    return store::SaveSetting(kApplication, kSection, u"KeyWord", value);
}

// A value that tells its writer and its size from any part of it.
tk::Text Value(char16_t mark, std::size_t size) {
    return tk::Text(size, mark);
}

bool IsWhole(const tk::Text& text, char16_t mark, const std::vector<std::size_t>& sizes) {
    return std::any_of(sizes.begin(), sizes.end(),
                       [&](std::size_t n) { return text == Value(mark, n); });
}

class SettingsStressTest : public ::testing::Test {
  protected:
    fs::path File() const { return store::SettingsPath(kApplication); }

    const test_support::TempDir scratch_{"ssw-store-stress", "XDG_CONFIG_HOME", "config"};
};

TEST_F(SettingsStressTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewValueWhole) {
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::size_t> size(1, kLargestValue);
    // The kills spread over twice the time that the largest write takes on this machine at this
    // moment (slower under a sanitizer or a loaded machine), so that they fall on both sides of
    // the rename however fast the writes are.
    const auto started = std::chrono::steady_clock::now();
    for (int n = 0; n < kTimedWrites; ++n) {
        ASSERT_TRUE(Save(Value(u'c', kLargestValue)));
    }
    const auto write_us = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - started)
                              .count() /
                          kTimedWrites;
    std::uniform_int_distribution<int> delay_us(0, 2 * static_cast<int>(write_us) + 100);
    int old_kept = 0;
    int new_kept = 0;
    for (int trial = 0; trial < kKillTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Now and then the write being killed is the very first one.
        tk::Text old_value;
        if (trial % 10 == 0) {
            fs::remove(File());
        } else {
            old_value = Value(u'o', size(random));
            ASSERT_TRUE(Save(old_value));
        }
        const tk::Text new_value = Value(u'n', size(random));

        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            (void)!::write(ready[1], "w", 1);
            Save(new_value);
            ::pause();  // killed here, at the latest
            std::_Exit(0);
        }
        ::close(ready[1]);
        char go;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        testing::internal::CaptureStderr();
        const tk::Text after = Get();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the file was damaged";
        if (after == new_value) {
            ++new_kept;
        } else if (after == old_value) {
            ++old_kept;
        } else {
            ADD_FAILURE() << "neither value whole: " << after.size() << " units";
        }
        if (HasFailure()) {
            return;
        }
    }
    // The kills fell on both sides of the moment the new file took the old one's place.
    EXPECT_GT(old_kept, kKillTrials / 20);
    EXPECT_GT(new_kept, kKillTrials / 20);
    // A killed writer's lock went with it, and the next write clears away its temporary file.
    ASSERT_TRUE(Save(u"last"));
    EXPECT_EQ(FolderEntries(File().parent_path()),
              (std::vector<std::string>{".lock", "settings.conf"}));
}

TEST_F(SettingsStressTest, TwoWritersAtOnceNeverShowAReaderATornFile) {
    const std::vector<std::size_t> sizes = {10, 5000, 40000};
    auto start_writer = [&](char16_t mark) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (std::size_t n = 0;; ++n) {
                Save(Value(mark, sizes[n % sizes.size()]));
            }
        }
        return child;
    };
    ASSERT_TRUE(Save(Value(u'p', sizes[0])));
    // Whatever happens below, no writer outlives the test.
    struct Writers {
        pid_t p = -1;
        pid_t q = -1;
        ~Writers() {
            for (const pid_t child : {p, q}) {
                if (child > 0) {
                    ::kill(child, SIGKILL);
                    ::waitpid(child, nullptr, 0);
                }
            }
        }
    } writers;
    writers.p = start_writer(u'p');
    writers.q = start_writer(u'q');
    ASSERT_GT(writers.p, 0);
    ASSERT_GT(writers.q, 0);
    std::mt19937 random(kSeed);
    int seen[2] = {};
    for (int read = 0; read < kConcurrentReads; ++read) {
        testing::internal::CaptureStderr();
        const tk::Text value = Get();
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message, "") << "read " << read;
        const bool from_p = IsWhole(value, u'p', sizes);
        EXPECT_TRUE(from_p || IsWhole(value, u'q', sizes))
            << "read " << read << ": " << value.size() << " units";
        ++seen[from_p ? 0 : 1];
        // Every so often one writer dies wherever it is, the lock perhaps in its hands, and a
        // new one takes its place.
        if (random() % 10 == 0) {
            ::kill(writers.p, SIGKILL);
            ::waitpid(writers.p, nullptr, 0);
            writers.p = start_writer(u'p');
            ASSERT_GT(writers.p, 0);
        }
        ::usleep(static_cast<useconds_t>(random() % 2000));
    }
    for (pid_t* child : {&writers.p, &writers.q}) {
        ::kill(*child, SIGKILL);
        ::waitpid(*child, nullptr, 0);
        *child = -1;
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0) << "the second writer never got a turn";
    EXPECT_EQ(store::ParseSettings(ReadBytes(File())).faults, std::vector<std::string>{});
}

TEST_F(SettingsStressTest, TwoWritersOfDifferentValuesLoseNoneOfThem) {
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> writers;
    for (char16_t writer : {u'p', u'q'}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char go;
            (void)!::read(start[0], &go, 1);  // released together with the other writer
            bool all_saved = true;
            for (int n = 0; n < kWritesPerConcurrentWriter; ++n) {
                const tk::Text key = tk::Text(1, writer) + tk::Text(n + 1, u'#');
                all_saved &= store::SaveSetting(kApplication, kSection, key, key + u"=value");
            }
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
    for (char16_t writer : {u'p', u'q'}) {
        for (int n = 0; n < kWritesPerConcurrentWriter; ++n) {
            const tk::Text key = tk::Text(1, writer) + tk::Text(n + 1, u'#');
            EXPECT_EQ(store::GetSetting(kApplication, kSection, key), key + u"=value");
        }
    }
}

TEST_F(SettingsStressTest, AFileCutShortAtAnyByteGivesEachValueWholeOrNotAtAll) {
    const tk::Text keyword = u"日本語\n= [x]\\";
    ASSERT_TRUE(store::SaveSetting(kApplication, kSection, u"Rocco", u"Yes"));
    ASSERT_TRUE(Save(keyword));
    const std::string whole = ReadBytes(File());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length) + " of " + std::to_string(whole.size()));
        WriteBytes(File(), whole.substr(0, length));
        testing::internal::CaptureStderr();
        const tk::Text option = store::GetSetting(kApplication, kSection, u"Rocco");
        const tk::Text value = Get();
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(option == u"" || option == u"Yes") << option.size() << " units";
        EXPECT_TRUE(value == u"" || value == keyword) << value.size() << " units";
        EXPECT_NE(message.find(File().string()), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST_F(SettingsStressTest, BytesChangedAtRandomNeverCrashAReader) {
    ASSERT_TRUE(store::SaveSetting(kApplication, kSection, u"Rocco", u"Yes"));
    ASSERT_TRUE(Save(u"キーワード \\ = [] \x01 \U0001F600"));
    const std::string whole = ReadBytes(File());
    std::mt19937 random(kSeed);
    for (int n = 0; n < kMutations; ++n) {
        SCOPED_TRACE("mutation " + std::to_string(n));
        std::string bytes = whole;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
                case 0:
                    bytes[at] = static_cast<char>(random());
                    break;
                case 1:
                    bytes.erase(at, 1 + random() % 8);
                    break;
                default:
                    bytes.insert(at, 1, "\\=[]\n\x80\xff#"[random() % 8]);
                    break;
            }
            if (bytes.empty()) {
                break;
            }
        }
        WriteBytes(File(), bytes);
        testing::internal::CaptureStderr();
        const tk::Text option = store::GetSetting(kApplication, kSection, u"Rocco");
        const std::string message = testing::internal::GetCapturedStderr();
        // A change that leaves the file well formed is a different file, not a damaged one.
        EXPECT_LE(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST_F(SettingsStressTest, AFifoInThePlaceOfTheFileReadsEmptyAtOnce) {
    ASSERT_TRUE(Save(u"x"));
    fs::remove(File());
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Get(), u"");  // a blocking open would wait here for a writer for ever
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
    EXPECT_TRUE(Save(u"y"));
    EXPECT_EQ(Get(), u"y");
}

}  // namespace
