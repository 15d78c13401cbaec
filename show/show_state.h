#pragma once
// The state that the show's procedures and the show window's handlers share, alive for the
// whole process.

#include <cstdint>

// Row of the character table on the screen, 0 to 8.
inline std::int16_t CurrentIndex = 0;
// Row that the next transition brings in, 0 to 8.
inline std::int16_t NextIndex = 0;
// The show goes on; input that ends it clears this just before the process ends.
inline bool ShowRunning = false;
// A scroll step waits for the next tick of the show window's timer.
inline bool TickPending = false;
