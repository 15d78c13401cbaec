#include "toolkit/random.h"

#include <chrono>
#include <random>
#include <utility>

namespace tk {
namespace {

// 24 random bits times 2^-24 fill every float in [0, 1) on an even grid and can never round up
// to 1.0, which std::generate_canonical<float> is allowed to do.
constexpr int kMantissaBits = 24;
constexpr float kScale = 1.0f / static_cast<float>(1u << kMantissaBits);

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{0x5eed5eedULL};
    return engine;
}

std::function<float()>& Source() {
    static std::function<float()> source;
    return source;
}

}  // namespace

void Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    Randomize(static_cast<std::uint64_t>(ticks));
}

void Randomize(std::uint64_t seed) {
    Engine().seed(seed);
}

float Rnd() {
    if (Source()) {
        return Source()();
    }
    const auto bits = static_cast<std::uint32_t>(Engine()() >> (64 - kMantissaBits));
    return static_cast<float>(bits) * kScale;
}

void SetRandomSource(std::function<float()> source) {
    Source() = std::move(source);
}

}  // namespace tk
