#include "passes/countdown.h"

#include "engine/date_time.h"
#include "engine/engine.h"

namespace passes {

namespace time_text {

std::string OnButton(double seconds, const char* gap) {
    const engine::TimeSpan left(seconds);
    if (left.days > 0) return fmt::format(" {:02}d{}{:02}h", left.days, gap, left.hours);
    if (left.hours > 0) return fmt::format(" {:02}h{}{:02}m", left.hours, gap, left.minutes);
    return fmt::format(" {:02}m{}{:02}s", left.minutes, gap, left.seconds);
}

std::string OnTrack(double seconds) {
    return engine::TimeSpan(seconds).TotalHours() > 0 ? " " + OfBarbecue(seconds) : OnButton(seconds, "");
}

std::string WithColons(double seconds) {
    const engine::TimeSpan left(seconds);
    std::string text = " ";
    if (left.days > 0) text += fmt::format("{:02}d:", left.days);
    if (left.TotalHours() > 0) text += fmt::format("{:02}h:", left.hours);
    return text + fmt::format("{:02}m:{:02}s", left.minutes, left.seconds);
}

std::string OfBarbecue(double seconds) {
    const engine::TimeSpan left(seconds);
    return left.days > 0 ? fmt::format("{:02}d{:02}h{:02}m", left.days, left.hours, left.minutes)
                         : fmt::format("{:02}h{:02}m{:02}s", left.hours, left.minutes, left.seconds);
}

}  // namespace time_text

void Countdown::Run(double seconds, engine::Action onEnd) {
    Stop();
    left = seconds;
    text->Set(format(left));
    const auto tick = [this, onEnd = std::move(onEnd)] {
        text->Set(format(--left));
        if (left > 0) return;
        const engine::Action finish = onEnd;
        Stop();
        finish();
    };
    ticker = Tweens().Every(1, 1, tick).RealTime();
}

bool TapDebounce::Accept() {
    if (engine::Time().game - clickTimeStamp < QUIET_SECONDS) return false;
    clickTimeStamp = engine::Time().game;
    return true;
}

}  // namespace passes
