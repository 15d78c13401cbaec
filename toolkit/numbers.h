#pragma once
// Whole-number helpers of the show's arithmetic.
//
// The show's counters (the profile position, the slide-in counter, the recorded pointer position)
// step whole numbers of twips. On screens 2,560 or 3,840 pixels wide their values pass 32,767
// twips, beyond the reach of 16 bits, so they are held in 32 bits and behave as the arithmetic
// would with enough bits: within the 16-bit range they match a 16-bit counter step for step,
// beyond it a 4K screen works like a 1024-pixel one. `Counter` and `ToCounter` are that one
// policy, used for every such value.

#include <cstdint>

namespace tk {

using Counter = std::int32_t;

// Nearest whole number, ties to even (100.5 -> 100, 101.5 -> 102). Values beyond the 32-bit range
// saturate and NaN gives 0, so no input is undefined behaviour.
Counter ToCounter(double value);

// The largest whole number not above `value`, kept in the value's own precision.
float IntPart(float value);

}  // namespace tk
