#pragma once
// Descriptors 0, 1 and 2 are the standard streams only when they are open. A host that starts
// the program with one of them closed would otherwise see the next file opened take its place:
// the instance lock as standard error, with every warning written into it.

namespace tk {

// Opens /dev/null on each of 0, 1 and 2 that is closed. Call it before anything opens a file.
void EnsureStandardStreams();

}  // namespace tk
