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

}  // namespace core
