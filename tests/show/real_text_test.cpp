// The profile line measured with the installed Japanese faces, as on the real screen.

#include <gtest/gtest.h>

#include <cmath>

#include "show/advance_character.h"
#include "show/scroll_profile.h"
#include "show_fixture.h"
#include "toolkit/qt/fonts.h"

namespace {

class RealTextTest : public ShowTest {
  protected:
    void SetUp() override {
        ShowTest::SetUp();
        // Done before the first measurement, so that the widths come from the substituted faces.
        tk::qt::InstallFontSubstitutions();
        platform.SetTextMeasure([](const tk::Font& font, const tk::Text& text) {
            // The measure gives pixels while the controls count in twips, 15 to the pixel.
            return static_cast<float>(tk::qt::TextWidthPx(font, text)) * 15;
        });
    }
};

TEST_F(RealTextTest, TheLineIsAsWideAsItsTextInTheGothicFace) {
    StartShow();
    SetOption(u"Yes");
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        AdvanceCharacter();
        // With the flag down ScrollProfile sets the caption and width but makes no step, so nine
        // rows need no full scroll. It goes up again for the next round.
        ShowRunning = false;
        ScrollProfile();
        ShowRunning = true;
        const float measured =
            static_cast<float>(tk::qt::TextWidthPx(form1.Label2.Font(), CharacterProfiles[k])) * 15;
        EXPECT_EQ(form1.Label2.Width(), measured);
        // A proportional face, not the scripted fixed width.
        EXPECT_NE(form1.Label2.Width(), 100.0f * static_cast<float>(CharacterProfiles[k].size()));
        EXPECT_GT(form1.Label2.Width(), 5000);
    }
}

TEST_F(RealTextTest, TheScrollRunsTheMeasuredLineOffTheScreen) {
    StartShow();
    AdvanceCharacter();
    platform.ClearFrames();
    ScrollProfile();
    const float line = form1.Label2.Width();
    // The line starts at 15360 and moves 100 twips a step until its right edge is at 0 or less. A
    // part step counts as a whole one: a line of 5001 twips would take 204.
    EXPECT_EQ(ShowFrames().size(), static_cast<std::size_t>(std::ceil((15360 + line) / 100)));
    EXPECT_LE(form1.Label2.Left() + line, 0);
}

}  // namespace
