#include <gtest/gtest.h>

#include <QGuiApplication>

// For the test programs that need Qt's application object: the real text measure and the
// pictures want it and its fonts, though nothing is shown.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
