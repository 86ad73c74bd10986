#pragma once

#include <array>
#include <span>

#include "core/home_screen.h"
#include "ui/theme.h"

namespace core {
class LiveEventStore;
class PassTrackStore;
}  // namespace core

namespace events {
struct RewardNames;
}

namespace services {
enum class PassFamily;
}

namespace passes {

/// The preference keys of one pass.
struct PassKeys {
    const char* introduced;
    /// A float: the player's own end, in seconds since 2000 on the local clock.
    const char* personalEnd;
    const char* tickets;
    const char* done;
    const char* endedForShop;
    const char* tutorialStep;
    const char* bought;
    /// These three are followed by a level.
    const char *freeStatus, *paidStatus, *unlockPlayed;
    /// The level that the track showed when it last closed.
    const char* shownLevel;
    /// 1 once the bar has been filled up to the current level's tickets.
    const char* barFilled;
    const char* trackComplete;
    const char* energyRevert;
};

/// One step of a mascot's round.
struct MascotAct {
    const char* clip;
    float seconds;
    bool loops = true;
};

struct PassLook {
    ui::Tone tone;
    /// The free lane of the track.
    engine::Color lane;
    std::span<const MascotAct> mascotCycle;
};

/// All that tells one pass from the others.
struct PassRecord {
    services::PassFamily family;
    /// Of its objects, its texts and its folder of pictures.
    const char* name;
    /// On the developer buttons.
    const char* shortName;
    core::HomeSlot slot;
    const core::LiveEventStore& (*settings)();
    const core::PassTrackStore& (*track)();
    const events::RewardNames& rewardNames;
    const char* goldPassProduct;
    /// What analytics calls the track's gold pass button.
    const char* clickSource;
    PassKeys keys;
    PassLook look;
    bool countsFirstWinsOnly = false;
    /// Its track reads the clock once and then counts seconds, instead of watching the clock.
    bool countsOwnSeconds = false;
    bool clearsLocksWhenComplete = false;

    std::string Picture(const char* part) const { return std::string("passes/") + name + "/" + part; }
};

extern const PassRecord EVENT_PASS, DECEMBER_PASS, SPRING_PASS;

/// In the order in which they are introduced.
inline constexpr std::array ALL_PASSES{&EVENT_PASS, &DECEMBER_PASS, &SPRING_PASS};

}  // namespace passes
