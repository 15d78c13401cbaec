// The assets library is static and its resources live in object files that nothing references
// by name; this checks that they really reach an executable that links it.

#include <gtest/gtest.h>

#include <QFile>

#include "assets/asset_paths.h"

namespace {

TEST(AssetResources, EveryFileIsBuiltIntoTheProgram) {
    for (const char* path : assets::kPicturePaths) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        EXPECT_GT(file.size(), 0) << path;
    }
    QFile icon(assets::kIconPath);
    EXPECT_TRUE(icon.open(QIODevice::ReadOnly));
}

}  // namespace
