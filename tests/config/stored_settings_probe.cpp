// What the settings that a run of the dialog left behind mean to the show: prints the stored
// keyword and option, and the rows that the show's advance brings on one after another when it
// reads them, on the scripted back end. The end-to-end test compares them with what it typed.
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "show/advance_character.h"
#include "show/character_table.h"
#include "show/form1.h"
#include "show/show_state.h"
#include "store/settings_store.h"
#include "toolkit/platform.h"
#include "toolkit/pump.h"
#include "toolkit/script/scripted_backend.h"

namespace {

// Longer than the long cycle, so that its wrap shows.
constexpr int kAdvances = 10;

std::string Stored(const char16_t* key) {
    return tk::ToUtf8(store::GetSetting(store::kApplication, store::kSection, key));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf("KeyWord=%s\nRocco=%s\n", Stored(u"KeyWord").c_str(), Stored(u"Rocco").c_str());
    tk::script::ScriptedBackend platform;
    tk::SetPlatform(&platform);
    tk::Load(form1);
    InitCharacters();
    tk::Show(form1);
    std::string rows;
    for (int i = 0; i < kAdvances; ++i) {
        AdvanceCharacter();
        rows += (i == 0 ? "" : " ") + std::to_string(CurrentIndex);
    }
    std::printf("cycle=%s\n", rows.c_str());
    return 0;
}
