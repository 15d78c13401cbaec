#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    // The real text measure needs the application object and its fonts; nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
