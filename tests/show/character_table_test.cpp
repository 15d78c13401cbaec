/*
 * Checks what InitCharacters leaves in the character names, the profile lines and the show's two
 * start variables. The fixture first puts those variables in the wrong state and then fills the
 * table, so each test reads fresh results. One test compares the nine used rows with kExpected as
 * whole strings. The others look at the shape of the same lines through Count and small slicing
 * helpers, so they still catch a malformed line if table and expectation are changed alike.
 */
#include "show/character_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "show/show_state.h"

namespace {

// The texts as they must read, with every character that has a look-alike written by its code
// point: ideographic space U+3000, full-width brackets U+FF08/U+FF09, full-width colon U+FF1A,
// ideographic comma U+3001 and the full-width digits U+FF10 to U+FF19. An ASCII blank, a
// half-width bracket or digit in the table shows up here.
struct Row {
    const char16_t* name;
    const char16_t* profile;
};
// The position in this array is the row number, so the order matters as much as the texts.
const Row kExpected[] = {
    {u"Rika Ogura",
     u"小倉\u3000理香\uFF08おぐら\u3000りか\uFF09\u3000\uFF14月\uFF12日生まれ\u3000愛称\uFF1Aりっか"
     u"\u3000趣味\uFF1A写真を撮ること\u3001絵を描くこと\u3000部活\uFF1A美術部"},
    {u"Haruna Takemori",
     u"竹森\u3000春菜\uFF08たけもり\u3000はるな\uFF09\u3000\uFF11月\uFF12\uFF10日生まれ\u3000愛称"
     u"\uFF1Aはるる\u3000趣味\uFF1A料理\u3000部活\uFF1A茶道部"},
    {u"Emi Kawabe",
     u"川辺\u3000絵美\uFF08かわべ\u3000えみ\uFF09\u3000\uFF11\uFF12月\uFF13日生まれ\u3000愛称\uFF1A"
     u"えみりん\u3000趣味\uFF1Aガーデニング\u3000部活\uFF1A陸上部"},
    {u"Kaede Morishita",
     u"森下\u3000楓\uFF08もりした\u3000かえで\uFF09\u3000\uFF11\uFF10月\uFF12\uFF19日生まれ\u3000愛"
     u"称\uFF1Aかえちゃん\u3000趣味\uFF1A書道\u3000部活\uFF1A文芸部"},
    {u"Ayumi Tsuchiya",
     u"土屋\u3000歩美\uFF08つちや\u3000あゆみ\uFF09\u3000\uFF15月\uFF11\uFF13日生まれ\u3000愛称"
     u"\uFF1Aあゆ\u3000趣味\uFF1Aサイクリング\u3000部活\uFF1A水泳部\uFF08マネージャー\uFF09"},
    {u"Ena Fujisawa",
     u"藤沢\u3000恵那\uFF08ふじさわ\u3000えな\uFF09\u3000\uFF17月\uFF12\uFF12日生まれ\u3000愛称"
     u"\uFF1Aえなっち\u3000趣味\uFF1A手品\u3000部活\uFF1A放送部"},
    {u"Wakana Usui",
     u"臼井\u3000若菜\uFF08うすい\u3000わかな\uFF09\u3000\uFF12月\uFF11\uFF14日生まれ\u3000愛称"
     u"\uFF1Aわかな\u3000趣味\uFF1A天体観測\u3000部活\uFF1A卓球部"},
    {u"Kazue Usui",
     u"臼井\u3000和恵\uFF08うすい\u3000かずえ\uFF09\u3000\uFF11\uFF11月\uFF13\uFF10日生まれ\u3000愛"
     u"称\uFF1Aかずっち\u3000趣味\uFF1A切手集め\u3000部活\uFF1A合唱部"},
    {u"Rocco",
     u"大門\u3000鉄平\uFF08だいもん\u3000てっぺい\uFF09\u3000\uFF16月\uFF19日生まれ\u3000愛称\uFF1A"
     u"ロッコ\u3000趣味\uFF1Aギター\u3000部活\uFF1A写真部"},
};

// Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
std::size_t Count(const tk::Text& text, std::u16string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != tk::Text::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

class CharacterTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The opposite of what InitCharacters must set. Starting from 0 and true,
        // StartsTheShowAtRowZero would pass even if the call wrote neither.
        NextIndex = 5;
        ShowRunning = false;
        InitCharacters();
    }
};

TEST_F(CharacterTableTest, RowsHoldTheTextsCharacterForCharacterAndTheSpareSlotsStayEmpty) {
    for (std::size_t k = 0; k < std::size(kExpected); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(CharacterNames[k], kExpected[k].name);
        EXPECT_EQ(CharacterProfiles[k], kExpected[k].profile);
    }
    EXPECT_EQ(CharacterNames.size(), 11u);
    EXPECT_EQ(CharacterProfiles.size(), 11u);
    // Eleven slots but nine characters, so 9 and 10 are the spare ones.
    for (std::size_t k : {9u, 10u}) {
        EXPECT_TRUE(CharacterNames[k].empty());
        EXPECT_TRUE(CharacterProfiles[k].empty());
    }
}

TEST_F(CharacterTableTest, StartsTheShowAtRowZero) {
    EXPECT_EQ(NextIndex, 0);
    EXPECT_TRUE(ShowRunning);
}

TEST_F(CharacterTableTest, ProfileLinesKeepTheirFieldShape) {
    // Stops before the empty spare slots, because front() and back() below need at least one
    // character.
    for (std::size_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        const tk::Text& line = CharacterProfiles[k];
        // The six blanks stand inside the name, inside its reading, after the bracket, and before
        // nickname, hobby and club.
        EXPECT_EQ(Count(line, u"\u3000"), 6u);
        EXPECT_EQ(Count(line, u" "), 0u);
        EXPECT_NE(line.front(), u'\u3000');
        EXPECT_NE(line.back(), u'\u3000');
        const auto nickname = line.find(u"\u611B\u79F0\uFF1A");  // 愛称：
        const auto hobby = line.find(u"\u8DA3\u5473\uFF1A");     // 趣味：
        const auto club = line.find(u"\u90E8\u6D3B\uFF1A");      // 部活：
        ASSERT_NE(nickname, tk::Text::npos);
        EXPECT_LT(nickname, hobby);
        EXPECT_LT(hobby, club);
        // One colon for each of the three labels, so no value may contain a full-width colon.
        EXPECT_EQ(Count(line, u"\uFF1A"), 3u);
        // The birthday's digits are full-width and have no leading zero.
        const auto birthday = line.find(u"\uFF09\u3000") + 2;
        // The + 2 has stepped over the bracket and the blank to the first digit of the month: row
        // 2, born in month 12, gives a full-width 1. Starting the range at U+FF11 is what rules
        // out a zero.
        EXPECT_GE(line[birthday], u'\uFF11');
        EXPECT_LE(line[birthday], u'\uFF19');

        const tk::Text& name = CharacterNames[k];
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char16_t c) {
            return c == u' ' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        })) << tk::ToUtf8(name);
    }
    // Row 4 has a second pair of brackets, in its club.
    EXPECT_EQ(Count(CharacterProfiles[4], u"\uFF08"), 2u);
    EXPECT_EQ(Count(CharacterProfiles[4], u"\uFF09"), 2u);
    EXPECT_EQ(Count(CharacterProfiles[0], u"\u3001"), 1u);
}

TEST_F(CharacterTableTest, RowsSixAndSevenShareAFamilyName) {
    const auto family = [](const tk::Text& t) { return t.substr(0, t.find(u'\u3000')); };
    // For a name without a blank rfind gives npos, and npos + 1 wraps to 0, so the whole name is
    // returned.
    const auto last_word = [](const tk::Text& t) { return t.substr(t.rfind(u' ') + 1); };
    EXPECT_EQ(family(CharacterProfiles[6]), family(CharacterProfiles[7]));
    EXPECT_EQ(last_word(CharacterNames[6]), last_word(CharacterNames[7]));
    // And the same reading, which opens the bracket.
    const auto reading = [](const tk::Text& t) {
        const auto open = t.find(u'\uFF08') + 1;
        // substr takes a length, hence the subtraction. In row 6 the bracket is at 5, open is 6
        // and the next blank is at 9, which gives three characters.
        return t.substr(open, t.find(u'\u3000', open) - open);
    };
    EXPECT_EQ(reading(CharacterProfiles[6]), reading(CharacterProfiles[7]));
}

}  // namespace
