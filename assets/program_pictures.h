#pragma once
// The pictures built into the program: the nine character pictures and the icon. Each is decoded
// once and shared; a picture that does not decode throws tk::PictureError naming it.

#include "toolkit/picture.h"

// The picture of the character in row `row` (0 to 8) of the character table.
const tk::Picture& CharacterPicture(int row);
const tk::Picture& ProgramIcon();
