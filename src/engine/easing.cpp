/*
 * Bends linear progress along a named curve: the enum's position selects a base "in" curve, and
 * arithmetic on that one curve yields its "out" and "in-out" forms.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float BounceOut(float t) {
    constexpr float STEEPNESS = 7.5625f, SPAN = 2.75f;
    // The pieces meet at height 1. At t = 1/2.75 the first arc gives 7.5625 / 7.5625 = 1, and the
    // second gives 0.25 + 0.75.
    const auto arc = [t](float centre, float floor) { return STEEPNESS * (t - centre) * (t - centre) + floor; };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f / SPAN, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f / SPAN, 0.9375f);
    return arc(2.625f / SPAN, 0.984375f);
}

/// The "in" curve of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr float (*FAMILIES[])(float) = {
    [](float t) { return 1 - std::cos(t * PI / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * PI / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // This relies on three forms per family, in the same order in both lists. OutCubic has index
    // 7: 7 / 3 = 2 picks the cubic, and 7 % 3 = 1 the mirrored form.
    const int index = int(ease) - int(Ease::InSine);
    const auto in = FAMILIES[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
