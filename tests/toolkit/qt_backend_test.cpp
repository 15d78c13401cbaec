#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/form_painter.h"
#include "toolkit/qt/instance_lock.h"

namespace {

TEST(InstanceLock, ASecondHolderSeesTheFirstAndTheLockDiesWithItsProcess) {
    const test_support::TempDir runtime("ssw-lock", "XDG_RUNTIME_DIR");
    const std::string name = "ssw-test";

    // The pipe is the start signal: the parent's read blocks until the child has tried for the
    // lock, so the second holder cannot get there first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        tk::qt::InstanceLock held(name);
        const bool elsewhere = held.HeldElsewhere();
        // The child reports 'y' when it got the lock. It then sleeps with held still alive, so the
        // hold lasts until the kill.
        const char c = elsewhere ? 'n' : 'y';
        (void)::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    // Only the child writes: should it die first, the read ends instead of waiting for ever.
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    {
        // Scoped so that this object is gone before the third is made, which leaves the child's
        // death alone to decide the last result.
        tk::qt::InstanceLock second(name);
        EXPECT_TRUE(second.HeldElsewhere());
    }
    ::kill(child, SIGKILL);  // no clean-up runs, the kernel drops the lock
    ::waitpid(child, nullptr, 0);
    // Must come after waitpid: a signal that has only been sent does not mean that the child's
    // files are closed yet.
    tk::qt::InstanceLock third(name);
    EXPECT_FALSE(third.HeldElsewhere());
    ::close(ready[0]);
}

// A scratch folder with the lock's environment under it, put back and removed afterwards.
class LockFolders : public ::testing::Test {
  protected:
    // HOME is redirected as well as the cache folder, so that no fallback can touch the real
    // folders of whoever runs the tests.
    void SetUp() override {
        scratch_.Unset("XDG_RUNTIME_DIR");
        scratch_.Export("XDG_CACHE_HOME", "cache");
        scratch_.Export("HOME", "home");
    }
    // Gives the permission bits with setuid, setgid and sticky, or 0 when the path cannot be read,
    // so a missing folder fails a comparison with 0700.
    static mode_t Mode(const std::filesystem::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    test_support::TempDir scratch_{"ssw-lockdirs"};
    // Initialised from scratch_, so it has to be declared after it.
    const std::filesystem::path root_ = scratch_.Path();
};

TEST_F(LockFolders, WithoutARuntimeFolderTheLockGoesToAPrivateCacheFolderWhateverTheUmask) {
    // This umask takes the owner's write bit too: a folder requested with 0700 would come out as
    // 0700 & ~0277 = 0500. The modes expected below therefore hold only if the lock does not leave
    // them to the umask.
    const mode_t old_umask = ::umask(0277);
    tk::qt::InstanceLock first("ssw-test");
    const bool elsewhere = first.HeldElsewhere();
    ::umask(old_umask);
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(first.Path(), (root_ / "cache/ssstarwick/ssw-test.lock").string());
    EXPECT_EQ(Mode(root_ / "cache"), 0700u);
    EXPECT_EQ(Mode(root_ / "cache/ssstarwick"), 0700u);
    // Same process, same name: the lock counts per object, so even its own process sees it as
    // held.
    tk::qt::InstanceLock second("ssw-test");
    EXPECT_TRUE(second.HeldElsewhere());
}

TEST_F(LockFolders, AnUnusableOrSharedRuntimeFolderFallsBackAndStillKeepsOneInstance) {
    // Each case puts something different at the runtime path before the lock looks there; the
    // expected outcome is the same for all four.
    const struct {
        const char* what;
        void (*make)(const std::filesystem::path&);
    } cases[] = {
        {"missing", [](const std::filesystem::path&) {}},
        {"a file", [](const std::filesystem::path& p) { std::ofstream(p.string()) << "x"; }},
        {"writable by all",
         [](const std::filesystem::path& p) {
             std::filesystem::create_directory(p);
             ::chmod(p.c_str(), 0777);
         }},
        {"a symlink to a folder writable by all",
         [](const std::filesystem::path& p) {
             std::filesystem::create_directory(p.string() + "-target");
             ::chmod((p.string() + "-target").c_str(), 01777);
             std::filesystem::create_directory_symlink(p.string() + "-target", p);
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name for each case, runtime0 to runtime3, keeps what one case made out of the
        // next.
        const std::filesystem::path runtime = root_ / ("runtime" + std::to_string(n++));
        c.make(runtime);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // Both locks end with the loop's pass, which frees the shared cache path for the next
        // case.
        tk::qt::InstanceLock first("ssw-test");
        EXPECT_FALSE(first.HeldElsewhere());
        EXPECT_EQ(first.Path(), (root_ / "cache/ssstarwick/ssw-test.lock").string());
        tk::qt::InstanceLock second("ssw-test");
        EXPECT_TRUE(second.HeldElsewhere());
    }
}

TEST_F(LockFolders, WithNoPrivateFolderAtAllTheProgramRunsAndSaysWhy) {
    // Below a file, no folder can be made, even by root.
    ::setenv("XDG_CACHE_HOME", "/dev/null/cache", 1);
    ::setenv("HOME", "/dev/null", 1);
    ::testing::internal::CaptureStderr();
    // SetUp has already unset the runtime folder, so the runtime, cache and home choices all fail
    // here. Failing to lock must not look like a second instance, hence false with an empty path.
    tk::qt::InstanceLock lock("ssw-test");
    EXPECT_FALSE(lock.HeldElsewhere());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(lock.Path().empty());
    EXPECT_NE(said.find("no private folder for the instance lock"), std::string::npos) << said;
}

TEST(Fonts, TheJapaneseFaceNamesMapToInstalledJapaneseFaces) {
    tk::qt::InstallFontSubstitutions();
    tk::Font gothic;
    gothic.face = u"ＭＳ Ｐゴシック";
    gothic.size_pt = 15.75f;
    // QFontInfo describes the font actually matched, not the one asked for, so this needs the IPA
    // fonts installed.
    const QFontInfo info(tk::qt::ToQFont(gothic));
    EXPECT_TRUE(info.family().contains("IPA")) << info.family().toStdString();
    // A proportional face: the ideographic space is wider than a Latin 'i'.
    EXPECT_GT(tk::qt::TextWidthPx(gothic, u"\u3000"), tk::qt::TextWidthPx(gothic, u"i"));
    tk::Font mincho;
    mincho.face = u"ＭＳ Ｐ明朝";
    mincho.size_pt = 9.75f;
    EXPECT_TRUE(QFontInfo(tk::qt::ToQFont(mincho)).family().contains("Mincho"))
        << QFontInfo(tk::qt::ToQFont(mincho)).family().toStdString();
}

TEST(Painter, PaintsOnlyTheClipOverTheBackColour) {
    tk::qt::FormSnapshot snapshot;
    snapshot.back = QColor(0, 0, 128);
    snapshot.size = QSize(64, 48);
    QImage target(64, 48, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    // The clip covers columns 0 to 31: the pixel at x = 10 takes the back colour, the one at x =
    // 40 keeps the white fill.
    tk::qt::PaintSnapshot(painter, snapshot, QRect(0, 0, 32, 48));
    painter.end();
    EXPECT_EQ(target.pixelColor(10, 10), QColor(0, 0, 128));
    EXPECT_EQ(target.pixelColor(40, 10), QColor(Qt::white));
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication is constructed, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder of its own, Qt makes one in /tmp and leaves it there.
    const test_support::TempDir runtime("ssw-runtime", "XDG_RUNTIME_DIR");
    // Declared after the runtime folder and so destroyed before it: the folder outlasts Qt's use
    // of it.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
