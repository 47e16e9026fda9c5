#pragma once
// The process-wide random generator. Every random draw of the game comes from
// here, directly or through a generator seeded from it, so a run started with
// a fixed seed (`--seed N`) repeats exactly. Without a fixed seed the
// generator is seeded from the clock on first use.
#include <cstdint>
#include <string_view>

namespace engine {

class Random {
public:
    // Fixes the seed: the next draws follow from it alone.
    static void Seed(uint64_t seed);
    // Drops a fixed seed; the next draw reseeds from the clock.
    static void Unseed();
    // Whether the run has a fixed seed.
    static bool IsSeeded();
    // 32 uniformly random bits.
    static uint32_t NextU32();
    // A seed for a separate generator of the game. With a fixed seed it depends
    // only on that seed and on the label, not on how many draws came before,
    // so adding a draw in one place does not shift every other generator.
    static uint64_t DeriveSeed(std::string_view label);
};

}  // namespace engine
