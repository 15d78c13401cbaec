#include "show/advance_character.h"

#include <cstdint>

#include "show/character_table.h"
#include "show/form1.h"
#include "show/show_state.h"
#include "store/settings_store.h"
#include "toolkit/centring.h"
#include "toolkit/platform.h"

namespace {

constexpr char16_t kMoreCharactersKey[] = u"Rocco";
constexpr char16_t kMoreCharactersOn[] = u"Yes";
// One past the last row of each cycle: six characters normally, nine with the option on.
constexpr std::int16_t kShortCycleEnd = 6;
constexpr std::int16_t kLongCycleEnd = 9;
// The name stands this far above the picture's top edge.
constexpr float kNameAbovePicture = 500.0f;
// "HH:MM" of the "HH:MM:SS" time of day.
constexpr std::size_t kClockLength = 5;

}  // namespace

void AdvanceCharacter() {
    form1.Image3.SetVisible(false);
    CurrentIndex = NextIndex;
    NextIndex = static_cast<std::int16_t>(CurrentIndex + 1);

    // Read afresh every time: the option may change while the show runs.
    const bool more = store::GetSetting(store::kApplication, store::kSection, kMoreCharactersKey) ==
                      kMoreCharactersOn;
    if (more && NextIndex == kLongCycleEnd) {
        NextIndex = 0;
    }
    if (!more && NextIndex == kShortCycleEnd) {
        NextIndex = 0;
    }
    // The option turned off while a row past the short cycle was on: the cycle runs on to the
    // last row and then starts again, so no index past the table ever arises.
    if (NextIndex == kLongCycleEnd) {
        NextIndex = 0;
    }

    tk::Image& picture = form1.Image2;
    // The size it has now is the size the new picture gives it: all pictures are one size.
    tk::CentreOnForm(picture, form1);
    picture.SetPicture(form1.Image1(static_cast<std::int16_t>(CurrentIndex + 1)).Picture());

    form1.Label1.SetLeft(tk::CentredOffset(tk::Screen::Width(), form1.Label1.Width()));
    form1.Label1.SetTop(picture.Top() - kNameAbovePicture);
    form1.Label1.SetCaption(CharacterNames.at(static_cast<std::size_t>(CurrentIndex)));

    form1.Label3.SetCaption(tk::Left(tk::Time(), kClockLength));
}
