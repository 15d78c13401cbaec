#pragma once
// The command line as the program reads it: the host puts the switch first, and the program's
// own name is not part of it.

#include "toolkit/text.h"

namespace tk {

// The arguments after argv[0], each decoded from the locale's bytes, joined by single blanks.
Text JoinArguments(int argc, char** argv);

}  // namespace tk
