#pragma once
// The one random source. Seeded by the executable (--seed) and by tests; the mapping from the
// generator's bits to ranges is our own, so a seed replays the same on every machine.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // Integer in [0, n); 0 when n <= 0.
    static int Below(int n);
    // Integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Integer in [min, max], both included.
    static int Between(int min, int max);
    // Real in [min, max).
    static float Range(float min, float max);
    // Real in [0, 1).
    static float Value();
};

} // namespace engine
