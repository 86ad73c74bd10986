#pragma once

#include "engine/random.h"
#include "playtest/bot/bot.h"

namespace playtest {

/// Finds its way through the screens around a level by taps and the back key alone, as a player who wants to get on
/// with the game would: it follows tutorial hands, takes rewards, closes offers and never buys.
class Navigator {
public:
    explicit Navigator(Driver& driver) : driver(driver), dice(driver.options.seed) {}

    /// Clears whatever is in the way, playing any level it finds itself in, until `arrived` holds. False when it
    /// never does.
    bool MakeWayUntil(const std::function<bool()>& arrived);

    /// Sits through the splash and loading screens; false when they never go.
    bool StepPastLoading();

    /// The home screen with its buttons in place and nothing over them.
    bool IsHome() const;
    bool IsInLevel() const;
    /// Taps it if it can be tapped now, and gives the screen a moment to answer.
    bool TryTap(std::string_view name);
    /// Taps where a tutorial points for as long as one does; false when none did.
    bool FollowHands();
    /// The scene and what can be tapped in it, for a complaint.
    std::string Whereabouts() const;

    /// Hears of each level that it plays.
    std::function<void(const LevelResult&)> onLevelPlayed;

private:
    bool IsWaiting() const;
    bool FollowHand();
    void MakeWay(int triesInVain);
    void TapAnythingHarmless();

    Driver& driver;
    engine::RandomSource dice;
};

}  // namespace playtest
