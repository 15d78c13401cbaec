#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/support/temp_dir.h"

// For the test programs that need Qt's application object: the real text measure and the
// pictures want it and its fonts, though nothing is shown.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder of its own, Qt makes one in /tmp and leaves it there.
    const test_support::TempDir runtime("ssw-runtime", "XDG_RUNTIME_DIR");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
