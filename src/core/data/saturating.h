#pragma once

#include <algorithm>
#include <limits>

namespace core {

/// The nearest `int`, truncated toward zero. Saves and clocks can hold anything, so sums and spans go through here.
constexpr int Saturated(double value) {
    constexpr double LARGEST = std::numeric_limits<int>::max();
    return value == value ? int(std::clamp(value, -LARGEST, LARGEST)) : 0;
}

constexpr int SaturatedSum(int a, double b) {
    return Saturated(a + b);
}

/// A sum of money that stays finite, since a save cannot hold an infinity.
constexpr float FiniteSum(float a, float b) {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    return std::clamp(a + b, -LARGEST, LARGEST);
}

}  // namespace core
