#pragma once

#include "core/live/event_records.h"
#include "economy/rewards/reward.h"
#include "events/common/energy_revert.h"
#include "passes/pass_record.h"

namespace passes {

inline constexpr int LEVELS = 30;
/// The row after the last level. It has a paid side only.
inline constexpr int CHEST = LEVELS;
inline constexpr int TICKETS_PER_WIN = 3;
/// Level 0's paid reward has this many items; every other reward has one.
inline constexpr int WELCOME_ITEMS = 3;

enum class Side { Free, Paid };
/// It only ever rises.
enum class Status { Locked, Claimable, Claimed };

/// Where the tickets stand on the track.
struct Standing {
    /// The first level that is not reached; `LEVELS` on a complete track.
    int level = 0;
    /// Tickets gained since the level before, and needed for this one.
    int fillNow = 0, fillMax = 0;

    bool IsComplete() const { return level == LEVELS; }
    float Fill() const { return fillMax > 0 ? float(fillNow) / float(fillMax) : 0; }
};

/// The rules of one pass. All its state is in the preferences, so any number of these can stand for the same pass.
class Pass {
public:
    explicit Pass(const PassRecord& record) : record(&record) {}

    const PassRecord& Record() const { return *record; }
    const PassKeys& Keys() const { return record->keys; }

    // ---- Life cycle

    bool IsActive() const;
    /// Switched on, inside its window, and with its opening level passed.
    bool IsOpenToPlayer() const;
    bool WasIntroduced() const;
    bool IsDone() const;
    /// Sets the personal end and hands over the first tickets.
    void Begin() const;
    /// The player has answered the introduction; the track's tutorial is due.
    void Join() const;
    bool IsTutorialDue() const;
    void FinishTutorial() const;
    float PersonalEnd() const;
    bool IsPastEnd() const;
    void EndIfDue() const;
    /// Past the personal end, moves it two days on, so that what was earned can still be claimed.
    void GrantGrace() const;
    /// Armed while the pass runs.
    events::EnergyRevert CapRevert() const { return {Keys().energyRevert}; }
    /// It has paid the raised cap, and its end has yet to take that back.
    bool HoldsEnergyCap() const;

    // ---- The gold pass

    bool IsBought() const;
    void Buy() const;
    /// Whether a panel may yet sell it: not bought, switched on, and within or before its window, or in this player's
    /// run of it after the window.
    bool SellsGoldPass() const;

    // ---- The track

    void AddTickets(int count) const;
    /// Whether a win shows the tickets that it earns.
    bool ShowsTickets(bool isFirstWin) const;
    Standing CurrentStanding() const;
    /// The tickets between the level before and this one.
    int TicketsFor(int level) const;
    int ShownLevel() const;
    /// Makes both rewards of every reached level claimable, and the chest on a complete track.
    void UnlockReached() const;
    /// True once, for the last level's unlock animation.
    bool TakeLastUnlock() const;

    Status StatusOf(Side side, int level) const;
    bool CanClaim(Side side, int level) const;
    /// Among the levels; the chest does not count.
    bool HasWaitingReward(Side side) const;
    std::span<const core::Item> ItemsOf(Side side, int level) const;
    /// Marks a claimable reward as claimed. The caller pays what is returned in the same frame.
    economy::Reward Claim(Side side, int level) const;

private:
    int Threshold(int level) const;
    /// What a claim pays of the listed items: a currency in first place is all of it.
    std::span<const core::Item> PaidItemsOf(Side side, int level) const;
    bool RaisesEnergyCap(Side side, int level) const;
    std::string StatusKey(Side side, int level) const;
    void Raise(Side side, int level, Status status) const;

    const PassRecord* record;
};

}  // namespace passes
