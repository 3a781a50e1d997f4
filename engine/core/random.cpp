/*
 * Draws every number from one shared generator, which starts from a fixed seed until Seed is
 * called. Results depend on the order of draws, so adding or removing one shifts all that follow.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0x1D1E'3E46ull);
    return generator;
}

// Uniform in [0, span) without modulo bias (Lemire's multiply-and-reject).
std::uint64_t UniformBelow(std::uint64_t span) {
    std::uint64_t x = Generator()();
    // The high 64 bits of the product are the result; the low 64 show whether this draw would
    // favour some results.
    __uint128_t m = static_cast<__uint128_t>(x) * span;
    auto low = static_cast<std::uint64_t>(m);
    if (low < span) {
        // Unsigned wrap makes this 2^64 mod span; for span 6 it is 4, so low parts 0 to 3 are
        // redrawn. The outer test avoids the division in most cases.
        const std::uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            x = Generator()();
            m = static_cast<__uint128_t>(x) * span;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return static_cast<std::uint64_t>(m >> 64);
}

} // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Below(int n) { return n <= 0 ? 0 : static_cast<int>(UniformBelow(static_cast<std::uint64_t>(n))); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(UniformBelow(span)));
}

int Random::Between(int min, int max) {
    if (max < min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(UniformBelow(span)));
}

float Random::Value() {
    // 24 random bits: every float in [0, 1) this can produce is exact.
    return static_cast<float>(Generator()() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace engine
