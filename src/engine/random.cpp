/*
 * Turns one seeded 64-bit state into whole numbers and fractions, with forced values served first
 * to whole-number draws.
 */
#include "engine/random.h"

#include "engine/world.h"

namespace engine {

std::uint64_t RandomSource::Next() {
    // SplitMix64: the standard library's distributions differ between implementations.
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Only the front value is tried; one outside the range stays and holds back those behind it.
    if (!forced.empty() && forced.front() >= min && forced.front() < max) {
        const int value = forced.front();
        forced.pop_front();
        return value;
    }
    // The width is taken in 64 bits, as it can exceed an int.
    return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float RandomSource::Range(float min, float max) {
    constexpr int FLOAT_BITS = 24;
    // A float holds 24 bits exactly, so the fraction stays below 1.
    return Lerp(min, max, float(Next() >> (64 - FLOAT_BITS)) / (1 << FLOAT_BITS));
}

RandomSource& Random() {
    return Use<RandomSource>();
}

}  // namespace engine
