#pragma once

#include <string>

#include "engine/graphics.h"
#include "events/common/event_clock.h"

namespace passes {

/// Counts whole seconds down in real time without looking at the clock, and writes them into a text.
class Countdown : public engine::Component {
public:
    using Format = std::string (*)(double seconds);

    Countdown(engine::Ref<engine::Text> text, Format format) : text(text), format(format) {}

    /// Replaces the count under way. `onEnd` may start the next one.
    void Run(double seconds, engine::Action onEnd);
    void Stop() { ticker.Kill(); }

private:
    engine::Ref<engine::Text> text;
    Format format;
    engine::Tween ticker;
    double left = 0;
};

}  // namespace passes
