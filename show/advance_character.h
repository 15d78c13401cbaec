#pragma once
// Brings the next character on: its picture in the middle of the show window, its name above
// it and the time of day in the corner, and chooses the one that comes after it.

void AdvanceCharacter();
