#include "show/advance_character.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "assets/program_pictures.h"
#include "show_fixture.h"

namespace {

class AdvanceCharacterTest : public ShowTest {
  protected:
    // The rows that come on over `calls` advances, each checked against what the screen shows.
    std::vector<int> Rows(int calls) {
        std::vector<int> rows;
        for (int i = 0; i < calls; ++i) {
            AdvanceCharacter();
            rows.push_back(CurrentIndex);
            EXPECT_GE(NextIndex, 0);
            EXPECT_LE(NextIndex, 8);
            EXPECT_EQ(form1.Label1.Caption(), CharacterNames.at(CurrentIndex));
            EXPECT_EQ(form1.Image2.Picture(), CharacterPicture(CurrentIndex));
        }
        return rows;
    }
};

TEST_F(AdvanceCharacterTest, SixCharactersUnlessTheOptionIsExactlyYes) {
    struct Case {
        std::optional<const char16_t*> option;
        std::vector<int> rows;
    };
    const std::vector<int> six = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0};
    const std::vector<int> nine = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3};
    const Case cases[] = {
        {std::nullopt, six}, {u"No", six}, {u"yes", six},  {u"YES", six},
        {u"Yes ", six},      {u"", six},   {u"Yes", nine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? tk::ToUtf8(*c.option) : "(never written)");
        Restart();
        StartShow();
        if (c.option) {
            SetOption(*c.option);
        }
        EXPECT_EQ(Rows(13), c.rows);
    }
}

TEST_F(AdvanceCharacterTest, TheOptionIsReadAtEveryCall) {
    StartShow();
    // Turned on while row 4 is on: the cycle runs on to row 8.
    EXPECT_EQ(Rows(5), (std::vector<int>{0, 1, 2, 3, 4}));
    SetOption(u"Yes");
    EXPECT_EQ(Rows(6), (std::vector<int>{5, 6, 7, 8, 0, 1}));
    // Turned off while an early row is on: the short cycle again.
    SetOption(u"No");
    EXPECT_EQ(Rows(5), (std::vector<int>{2, 3, 4, 5, 0}));
}

TEST_F(AdvanceCharacterTest, TurnedOffPastTheShortCycleRunsOnToTheLastRowThenStartsAgain) {
    // Turned off after row k came on, for every row of the long cycle's tail.
    struct Case {
        int last_row_on;
        std::vector<int> then;
    };
    const Case cases[] = {
        {5, {6, 7, 8, 0, 1}},
        {6, {7, 8, 0, 1, 2}},
        {7, {8, 0, 1, 2, 3}},
        {8, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last_row_on);
        Restart();
        StartShow();
        SetOption(u"Yes");
        Rows(c.last_row_on + 1);
        SetOption(u"No");
        EXPECT_EQ(Rows(5), c.then);
        // And from there on, the short cycle.
        std::vector<int> short_cycle;
        for (int i = 1; i <= 6; ++i) {
            short_cycle.push_back((c.then.back() + i) % 6);
        }
        EXPECT_EQ(Rows(6), short_cycle);
    }
}

TEST_F(AdvanceCharacterTest, CentresThePictureOnTheWindowAndPutsTheNameAboveIt) {
    struct Case {
        float width, height;
        float picture_left, picture_top, name_left;
    };
    const Case cases[] = {
        {15360, 11520, 5430, 4260, 6472.5f},
        // Halves are kept, not rounded.
        {20445, 15345, 7972.5f, 6172.5f, 9015},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Restart();
        StartShow(c.width, c.height);
        AdvanceCharacter();
        EXPECT_EQ(form1.Image2.Left(), c.picture_left);
        EXPECT_EQ(form1.Image2.Top(), c.picture_top);
        EXPECT_EQ(form1.Image2.Width(), 4500);
        EXPECT_EQ(form1.Image2.Height(), 3000);
        EXPECT_EQ(form1.Label1.Left(), c.name_left);
        EXPECT_EQ(form1.Label1.Top(), c.picture_top - 500);
        EXPECT_EQ(form1.Label1.Width(), 2415);
        // On the first call Image3 holds no picture; it ends hidden all the same.
        EXPECT_FALSE(form1.Image3.Visible());
        EXPECT_TRUE(form1.Image3.Picture().IsNull());
    }
}

TEST_F(AdvanceCharacterTest, PutsAPushedPictureBackInTheMiddleAndHidesTheIncomingOne) {
    StartShow();
    AdvanceCharacter();
    form1.Image2.SetLeft(830);
    form1.Image3.SetPicture(form1.Image1(2).Picture());
    form1.Image3.SetVisible(true);
    AdvanceCharacter();
    EXPECT_EQ(form1.Image2.Left(), 5430);
    EXPECT_EQ(form1.Image2.Top(), 4260);
    EXPECT_EQ(form1.Image2.Picture(), form1.Image1(2).Picture());
    EXPECT_FALSE(form1.Image3.Visible());
    EXPECT_EQ(form1.Label1.Caption(), u"Haruna Takemori");
}

TEST_F(AdvanceCharacterTest, RowKShowsThePictureOfImage1KPlusOne) {
    StartShow();
    SetOption(u"Yes");
    for (int k = 0; k < 9; ++k) {
        AdvanceCharacter();
        EXPECT_EQ(form1.Image2.Picture(), form1.Image1(k + 1).Picture()) << k;
        EXPECT_EQ(form1.Image1(k + 1).Picture(), CharacterPicture(k)) << k;
    }
}

TEST_F(AdvanceCharacterTest, TheClockShowsTheMinuteTheCharacterCameOnUntilTheNext) {
    platform.SetTimeOfDay(9, 5, 59);
    StartShow();
    AdvanceCharacter();
    EXPECT_EQ(form1.Label3.Caption(), u"09:05");
    // Two seconds later the time of day is 09:06:01; the clock still shows the old minute.
    while (platform.NowUs() < 2'000'000) {
        tk::DoEvents();
    }
    EXPECT_EQ(form1.Label3.Caption(), u"09:05");
    AdvanceCharacter();
    EXPECT_EQ(form1.Label3.Caption(), u"09:06");
    EXPECT_EQ(form1.Label3.Left(), 0);
    EXPECT_EQ(form1.Label3.Top(), 0);
}

}  // namespace
