/*
 * Drives the countdown with a tween that ticks once a second.
 */
#include "passes/countdown.h"

#include "engine/engine.h"

namespace passes {

void Countdown::Run(double seconds, engine::Action onEnd) {
    Stop();
    left = seconds;
    text->Set(format(left));
    const auto tick = [this, onEnd = std::move(onEnd)] {
        text->Set(format(--left));
        if (left > 0) return;
        // Copied first, because `Stop` kills the tween that holds this lambda and `onEnd`, and the
        // action may start a new count.
        const engine::Action finish = onEnd;
        Stop();
        finish();
    };
    ticker = Tweens().Every(1, 1, tick).RealTime();
}

}  // namespace passes
