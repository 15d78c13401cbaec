#include "show/character_table.h"

#include "show/show_state.h"

namespace {

struct Character {
    const char16_t* name;
    const char16_t* profile;
};

// One profile field a line. The fields are separated by ideographic spaces, and the brackets,
// colons, commas and digits are full-width: the line is set in a Japanese face and must read as
// one piece of Japanese text.
constexpr Character kCharacters[kCharacterRows] = {
    {u"Rika Ogura",
     u"小倉　理香（おぐら　りか）"
     u"　４月２日生まれ"
     u"　愛称：りっか"
     u"　趣味：写真を撮ること、絵を描くこと"
     u"　部活：美術部"},
    {u"Haruna Takemori",
     u"竹森　春菜（たけもり　はるな）"
     u"　１月２０日生まれ"
     u"　愛称：はるる"
     u"　趣味：料理"
     u"　部活：茶道部"},
    {u"Emi Kawabe",
     u"川辺　絵美（かわべ　えみ）"
     u"　１２月３日生まれ"
     u"　愛称：えみりん"
     u"　趣味：ガーデニング"
     u"　部活：陸上部"},
    {u"Kaede Morishita",
     u"森下　楓（もりした　かえで）"
     u"　１０月２９日生まれ"
     u"　愛称：かえちゃん"
     u"　趣味：書道"
     u"　部活：文芸部"},
    {u"Ayumi Tsuchiya",
     u"土屋　歩美（つちや　あゆみ）"
     u"　５月１３日生まれ"
     u"　愛称：あゆ"
     u"　趣味：サイクリング"
     u"　部活：水泳部（マネージャー）"},
    {u"Ena Fujisawa",
     u"藤沢　恵那（ふじさわ　えな）"
     u"　７月２２日生まれ"
     u"　愛称：えなっち"
     u"　趣味：手品"
     u"　部活：放送部"},
    {u"Wakana Usui",
     u"臼井　若菜（うすい　わかな）"
     u"　２月１４日生まれ"
     u"　愛称：わかな"
     u"　趣味：天体観測"
     u"　部活：卓球部"},
    {u"Kazue Usui",
     u"臼井　和恵（うすい　かずえ）"
     u"　１１月３０日生まれ"
     u"　愛称：かずっち"
     u"　趣味：切手集め"
     u"　部活：合唱部"},
    {u"Rocco",
     u"大門　鉄平（だいもん　てっぺい）"
     u"　６月９日生まれ"
     u"　愛称：ロッコ"
     u"　趣味：ギター"
     u"　部活：写真部"},
};

}  // namespace

void InitCharacters() {
    NextIndex = 0;
    ShowRunning = true;
    for (std::int16_t k = 0; k < kCharacterRows; ++k) {
        CharacterNames[k] = kCharacters[k].name;
        CharacterProfiles[k] = kCharacters[k].profile;
    }
}
