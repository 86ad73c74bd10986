/*
 * Keeps two countdowns in the player data, each as seconds left and a time stamp. A query loads
 * the pair, brings it up to the present and stores it again, while a restart overwrites it and
 * saves.
 */
#include "economy/ads/video_cooldown.h"

#include "core/data/data_controller.h"
#include "economy/countdown.h"

namespace economy {

using core::Data;

namespace {

Countdown StoredCooldown(VideoCooldown cooldown) {
    if (cooldown == VideoCooldown::DailyOffer) return {Data().VideoDailyDuration(), Data().VideoDailyTimeStamp()};
    return {Data().VideoRewardDuration(), Data().VideoRewardTimeStamp()};
}

// Both halves are written together, since the seconds mean nothing without the stamp they count
// from.
void StoreCooldown(VideoCooldown cooldown, Countdown left) {
    if (cooldown == VideoCooldown::DailyOffer) {
        Data().SetVideoDailyDuration(left.seconds);
        Data().SetVideoDailyTimeStamp(left.stamp);
    } else {
        Data().SetVideoRewardDuration(left.seconds);
        Data().SetVideoRewardTimeStamp(left.stamp);
    }
}

}  // namespace

int SecondsLeftOf(VideoCooldown cooldown) {
    StoreCooldown(cooldown, StoredCooldown(cooldown).At(UtcSeconds(), ClockBack::Lengthens));
    return StoredCooldown(cooldown).seconds;
}

void RestartCooldown(VideoCooldown cooldown, int seconds) {
    StoreCooldown(cooldown, {seconds, UtcSeconds()});
    Data().SaveData(true);
}

}  // namespace economy
