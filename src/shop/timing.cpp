#include "shop/timing.h"

#include <climits>

#include "core/data/data_controller.h"
#include "economy/countdown.h"

namespace shop {

using core::Data;

float UtcStamp() {
    return float(economy::UtcSeconds());
}

float LocalStamp() {
    return float(economy::LocalSeconds());
}

std::string ClockText(double seconds) {
    const engine::TimeSpan left(seconds);
    return fmt::format("{:02}:{:02}:{:02}", left.TotalHours(), left.minutes, left.seconds);
}

std::string OfferCountdownText(double seconds) {
    const engine::TimeSpan left(seconds);
    return left.TotalHours() > 0 ? " " + ClockText(seconds) : fmt::format(" {:02}:{:02}", left.minutes, left.seconds);
}

bool TapGuard::Accept() {
    constexpr double GAP = 0.5;
    if (engine::Time().game - clickTimeStamp < GAP) return false;
    clickTimeStamp = engine::Time().game;
    return true;
}

void VideoCooldown::CatchUp() {
    const bool isDaily = kind == Kind::DailyOffer;
    const double stamp = isDaily ? Data().VideoDailyTimeStamp() : Data().VideoRewardTimeStamp();
    const int stored = isDaily ? Data().VideoDailyDuration() : Data().VideoRewardDuration();
    const double elapsed = std::trunc(economy::UtcSeconds() - stamp);
    duration = int(std::clamp(stored - elapsed, 0.0, double(INT_MAX)));
    if (duration != stored) Store();
}

void VideoCooldown::Restart(int seconds) {
    duration = seconds;
    Store();
    Data().SaveData(true);
}

void VideoCooldown::Step() {
    --duration;
    Store();
}

void VideoCooldown::Store() {
    if (kind == Kind::DailyOffer) {
        Data().SetVideoDailyTimeStamp(economy::UtcSeconds());
        Data().SetVideoDailyDuration(duration);
    } else {
        Data().SetVideoRewardTimeStamp(economy::UtcSeconds());
        Data().SetVideoRewardDuration(duration);
    }
}

}  // namespace shop
