#pragma once
// The nine characters of the show: display names and profile lines. Row k's picture is held by
// Image1(k + 1) on the show window.

#include <array>
#include <cstdint>

#include "toolkit/text.h"

// Rows the table fills; the slots after them stay empty.
inline constexpr std::int16_t kCharacterRows = 9;
inline constexpr std::size_t kCharacterSlots = 11;

inline std::array<tk::Text, kCharacterSlots> CharacterNames;
inline std::array<tk::Text, kCharacterSlots> CharacterProfiles;

// Fills rows 0 to 8 and starts the show state: the first character to come on is row 0 and the
// show is running.
void InitCharacters();
