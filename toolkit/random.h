#pragma once
// The show's random generator: single-precision values uniform in [0, 1), never 1.

#include <cstdint>
#include <functional>

namespace tk {

// Seeds the generator from the clock.
void Randomize();
void Randomize(std::uint64_t seed);

// Next value r with 0 <= r < 1.
float Rnd();

// Tests replace the generator with a script of their own; an empty function restores it.
void SetRandomSource(std::function<float()> source);

}  // namespace tk
