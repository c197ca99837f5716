// A small random number generator of fixed definition, SplitMix64: a 64-bit counter
// that steps by a fixed odd constant, and a mix of its value for each number. Only
// integer arithmetic modulo 2^64, so one seed gives the same numbers on every
// platform and with every compiler.
#pragma once

#include <cstdint>

struct SplitMix64 {
    std::uint64_t state;
};

constexpr SplitMix64 seededRandom(std::uint64_t seed) { return SplitMix64{seed}; }

// The next number of the sequence, any of the 2^64 alike.
constexpr std::uint64_t nextRandom(SplitMix64& random) {
    random.state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = random.state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A number from 0 to bound - 1, each alike, for a bound above 0. Numbers below
// 2^64 mod bound are drawn again, so that every remainder has as many numbers.
constexpr std::uint64_t randomBelow(SplitMix64& random, std::uint64_t bound) {
    const std::uint64_t redrawBelow = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t drawn = nextRandom(random);
        if (drawn >= redrawBelow) {
            return drawn % bound;
        }
    }
}

// The first two numbers from seed 0, as every implementation of it gives them.
static_assert([] {
    SplitMix64 random = seededRandom(0);
    return nextRandom(random) == 0xE220A8397B1DCDAFULL &&
           nextRandom(random) == 0x6E789E6AA1B965F4ULL;
}());
