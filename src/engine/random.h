#pragma once

#include <cstdint>
#include <deque>
#include <utility>

namespace engine {

/// Seeded dice that give the same run on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max);

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, int(list.size()))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

    /// Makes the next whole-number draw whose range holds `value` give it, for tests that need a certain roll.
    void Force(int value) { forced.push_back(value); }

private:
    std::uint64_t Next();

    std::uint64_t state;
    std::deque<int> forced;
};

/// The game's dice.
RandomSource& Random();

}  // namespace engine
