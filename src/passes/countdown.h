#pragma once

#include <string>

#include "engine/graphics.h"

namespace passes {

/// The ways in which the time left is written.
namespace time_text {

/// " 19d 23h", " 05h 10m", " 10m 05s", with `gap` between the two figures.
std::string OnButton(double seconds, const char* gap);
/// " 19d23h59m", " 05h10m05s", " 10m05s".
std::string OnTrack(double seconds);
/// " 19d:23h:59m:59s", " 05h:10m:05s", " 10m:05s".
std::string WithColons(double seconds);
/// "14d23h59m", "00h10m05s".
std::string OfBarbecue(double seconds);

}  // namespace time_text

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

/// Drops a tap that follows the last accepted one too closely.
class TapDebounce {
public:
    bool Accept();

private:
    static constexpr double QUIET_SECONDS = 0.5;

    double clickTimeStamp = -QUIET_SECONDS;
};

}  // namespace passes
