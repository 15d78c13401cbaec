/*
 * Decodes pictures on first request and keeps them in function-local statics, so the returned
 * references last until exit.
 */
#include "assets/program_pictures.h"

#include <array>
#include <optional>

#include "assets/asset_paths.h"

namespace {

constexpr int kRows = 9;

}  // namespace

const tk::Picture& CharacterPicture(int row) {
    static std::array<std::optional<tk::Picture>, kRows> cache;
    // at() rejects a row outside 0 to 8 before kPicturePaths is indexed unchecked.
    auto& slot = cache.at(static_cast<std::size_t>(row));
    if (!slot) {
        slot = tk::Picture::FromFile(assets::kPicturePaths[row]);
    }
    return *slot;
}

const tk::Picture& ProgramIcon() {
    static const tk::Picture icon = tk::Picture::FromFile(assets::kIconPath);
    return icon;
}
