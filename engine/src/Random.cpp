/*
 * One random generator shared by the program, with each public call taking the same mutex. It is
 * created on the first draw, from the fixed seed if there is one and from the clock otherwise.
 * Changing the seed only discards it, so the next draw builds a new one.
 */
#include "engine/Random.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <random>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::optional<uint64_t> fixedSeed;
    std::optional<std::mt19937_64> gen;
};

State& S() {
    static State s;
    return s;
}

// SplitMix64: mixes a 64-bit value into a well spread one.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Callers must already hold the mutex; it is not taken here.
std::mt19937_64& Gen(State& s) {
    if (!s.gen) {
        if (s.fixedSeed) {
            s.gen.emplace(Mix(*s.fixedSeed));
        } else {
            // No fixed seed: seed from the clock, as every run should differ.
            auto now = std::chrono::system_clock::now().time_since_epoch();
            s.gen.emplace(Mix((uint64_t)std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        }
    }
    return *s.gen;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixedSeed = seed;
    // Setting the same seed again also restarts the sequence from its beginning.
    s.gen.reset();
}

void Random::Unseed() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixedSeed.reset();
    s.gen.reset();
}

bool Random::IsSeeded() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixedSeed.has_value();
}

uint32_t Random::NextU32() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Uses the upper half of the 64-bit draw.
    return (uint32_t)(Gen(s)() >> 32);
}

// With a fixed seed the result depends only on that seed and the label, and the shared sequence
// does not advance.
uint64_t Random::DeriveSeed(std::string_view label) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.fixedSeed) return Gen(s)();
    // FNV-1a of the label, mixed with the fixed seed.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : label) h = (h ^ c) * 1099511628211ull;
    return Mix(*s.fixedSeed ^ Mix(h));
}

}  // namespace engine
