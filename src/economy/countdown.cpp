#include "economy/countdown.h"

#include <climits>

#include "platform/clock.h"

namespace economy {

Countdown Countdown::At(double now) const {
    if (!(now >= stamp)) return {seconds, now};
    const double elapsed = std::floor(now - stamp);
    return {int(std::max(seconds - elapsed, double(INT_MIN))), stamp + elapsed};
}

double UtcSeconds() {
    return platform::UtcNow().SecondsSince2000();
}

double LocalSeconds() {
    return platform::LocalNow().SecondsSince2000();
}

engine::Tween EverySecond(const engine::Component& owner, const engine::Action& tick) {
    tick();
    return owner.Tweens().Every(1, 1, tick).RealTime();
}

}  // namespace economy
