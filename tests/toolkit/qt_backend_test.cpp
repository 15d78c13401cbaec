#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>

#include "toolkit/qt/fonts.h"
#include "toolkit/qt/form_painter.h"
#include "toolkit/qt/instance_lock.h"

namespace {

TEST(InstanceLock, ASecondHolderSeesTheFirstAndTheLockDiesWithItsProcess) {
    char dir[] = "/tmp/ssw-lock-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    // The lock file lives there; the directory goes with the test, however it ends.
    const std::unique_ptr<char, void (*)(char*)> remove_dir(
        dir, [](char* d) { std::filesystem::remove_all(d); });
    ::setenv("XDG_RUNTIME_DIR", dir, 1);
    const std::string name = "ssw-test";

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        tk::qt::InstanceLock held(name);
        const bool elsewhere = held.HeldElsewhere();
        const char c = elsewhere ? 'n' : 'y';
        (void)::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    {
        tk::qt::InstanceLock second(name);
        EXPECT_TRUE(second.HeldElsewhere());
    }
    ::kill(child, SIGKILL);  // no clean-up runs, the kernel drops the lock
    ::waitpid(child, nullptr, 0);
    tk::qt::InstanceLock third(name);
    EXPECT_FALSE(third.HeldElsewhere());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(Fonts, TheJapaneseFaceNamesMapToInstalledJapaneseFaces) {
    tk::qt::InstallFontSubstitutions();
    tk::Font gothic;
    gothic.face = u"ＭＳ Ｐゴシック";
    gothic.size_pt = 15.75f;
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
    tk::qt::PaintSnapshot(painter, snapshot, QRect(0, 0, 32, 48));
    painter.end();
    EXPECT_EQ(target.pixelColor(10, 10), QColor(0, 0, 128));
    EXPECT_EQ(target.pixelColor(40, 10), QColor(Qt::white));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
