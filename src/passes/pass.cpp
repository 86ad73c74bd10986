/*
 * Holds the rules of a pass over values in the preferences. Begin and Join open a player's run,
 * and EndIfDue closes it once the personal end has passed. On the track, tickets give a standing,
 * UnlockReached turns the standing into claimable rewards, and Claim marks one as claimed and
 * returns what to pay. The energy cap ties the two together: a claim that raises it arms the
 * revert, which the end of the run sets off.
 */
#include "passes/pass.h"

#include <algorithm>

#include "core/item_type.h"
#include "core/live/event_stores.h"
#include "economy/countdown.h"
#include "events/common/event_keys.h"
#include "events/reward_names.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace passes {

using economy::LocalSeconds;
using events::IsSet;
using platform::Prefs;

namespace {

// The loops here ask the track store for rows by level, so both sides must agree on how many
// levels there are.
static_assert(LEVELS == core::PassTrackStore::LEVELS);

constexpr float DAY = engine::DateTime::SECONDS_PER_DAY;
constexpr float DURATION = 20 * DAY;
/// With less of the window left than this, a new player's pass ends with the window.
constexpr float LAST_CALL = 2 * DAY;
constexpr float GRACE = 2 * DAY;

void Set(std::string_view flag) {
    Prefs().SetInt(flag, 1);
}

}  // namespace

bool Pass::IsActive() const {
    return record->settings().GetActiveEvent();
}

bool Pass::IsOpenToPlayer() const {
    return IsActive() && record->settings().CheckLevelUnlock() && record->settings().IsInWindow();
}

bool Pass::WasIntroduced() const {
    return IsSet(Keys().introduced);
}

bool Pass::IsDone() const {
    return IsSet(Keys().done);
}

void Pass::Begin() const {
    const auto windowEnd = float(record->settings().EndTime().SecondsSince2000());
    const auto now = float(LocalSeconds());
    // With one day of the window left the run ends with the window; with five days left it still
    // gets its full 20 and outlasts the window by 15.
    Prefs().SetFloat(Keys().personalEnd, windowEnd - now < LAST_CALL ? windowEnd : now + DURATION);
    // This sets the tickets and does not add to them, so a second Begin would wipe the progress.
    Prefs().SetInt(Keys().tickets, TICKETS_PER_WIN);
}

void Pass::Join() const {
    Prefs().SetInt(Keys().tutorialStep, events::lesson::DUE);
    Set(Keys().introduced);
}

bool Pass::IsTutorialDue() const {
    return Prefs().GetInt(Keys().tutorialStep) == events::lesson::DUE;
}

void Pass::FinishTutorial() const {
    Prefs().SetInt(Keys().tutorialStep, events::lesson::SHOWN);
}

float Pass::PersonalEnd() const {
    return Prefs().GetFloat(Keys().personalEnd);
}

bool Pass::IsPastEnd() const {
    return LocalSeconds() >= PersonalEnd();
}

void Pass::EndIfDue() const {
    // Before the introduction is answered there is no run to end, and a personal end that was
    // never stored must not mark the pass as done.
    if (!WasIntroduced() || !IsPastEnd()) return;
    Set(Keys().endedForShop);
    Set(Keys().done);
    Prefs().SetInt(Keys().tickets, 0);
}

void Pass::GrantGrace() const {
    // The days count from the old end and not from now: 12 hours past it leaves 36 hours, while
    // three days past it is still past.
    if (IsPastEnd()) Prefs().SetFloat(Keys().personalEnd, PersonalEnd() + GRACE);
}

bool Pass::HoldsEnergyCap() const {
    if (!IsActive() || IsPastEnd() || !CapRevert().IsArmed()) return false;
    for (int level = 0; level < LEVELS; ++level) {
        for (const Side side : {Side::Free, Side::Paid}) {
            if (StatusOf(side, level) == Status::Claimed && RaisesEnergyCap(side, level)) return true;
        }
    }
    return false;
}

bool Pass::RaisesEnergyCap(Side side, int level) const {
    // This asks for the items that a claim really pays, so a cap listed behind a currency does not
    // count.
    return std::ranges::any_of(PaidItemsOf(side, level), [this](const core::Item& item) {
        return record->rewardNames.SetReward(item.typeReward) == core::RewardId::EnergyCap;
    });
}

bool Pass::IsBought() const {
    return IsSet(Keys().bought);
}

void Pass::Buy() const {
    Set(Keys().bought);
}

bool Pass::SellsGoldPass() const {
    if (IsBought() || !IsActive()) return false;
    // Within the window an arrival may grant days of grace and open the track again, even after the player's end.
    return platform::LocalNow() < record->settings().EndTime() || (WasIntroduced() && !IsDone() && !IsPastEnd());
}

void Pass::AddTickets(int count) const {
    Prefs().AddInt(Keys().tickets, count);
}

bool Pass::ShowsTickets(bool isFirstWin) const {
    return WasIntroduced() && IsActive() && !IsDone() && !IsSet(Keys().trackComplete) && CapRevert().IsArmed() &&
           (isFirstWin || !record->countsFirstWinsOnly);
}

int Pass::Threshold(int level) const {
    const auto* row = record->track().GetRow(level);
    // A missing row or a negative requirement counts as 0.
    return row ? std::max(row->ticketRequire, 0) : 0;
}

int Pass::TicketsFor(int level) const {
    return std::max(Threshold(level) - Threshold(level - 1), 0);
}

Standing Pass::CurrentStanding() const {
    const int tickets = std::max(Prefs().GetInt(Keys().tickets), 0);
    if (tickets >= Threshold(LEVELS - 1)) return {.level = LEVELS};
    // Thresholds are totals from the start of the track. With 3, 7 and 12 for the first levels, 8
    // tickets pass levels 0 and 1 and stop at level 2, with 1 of 5 filled. The check above
    // guarantees that the loop stops by the last level.
    int level = 0;
    while (tickets >= Threshold(level)) ++level;
    return {level, tickets - Threshold(level - 1), TicketsFor(level)};
}

int Pass::ShownLevel() const {
    return Prefs().GetInt(Keys().shownLevel);
}

void Pass::UnlockReached() const {
    const Standing standing = CurrentStanding();
    // The standing names the first level not reached, so standing 2 unlocks rows 0 and 1. A
    // complete track takes in the chest's row as well.
    const int rows = standing.IsComplete() ? CHEST + 1 : standing.level;
    for (int level = 0; level < rows; ++level) {
        Raise(Side::Free, level, Status::Claimable);
        Raise(Side::Paid, level, Status::Claimable);
    }
    if (standing.IsComplete()) Set(Keys().trackComplete);
}

bool Pass::TakeLastUnlock() const {
    const std::string key = Keys().unlockPlayed + std::to_string(LEVELS - 1);
    if (IsSet(key)) return false;
    Set(key);
    return true;
}

std::string Pass::StatusKey(Side side, int level) const {
    return (side == Side::Free ? Keys().freeStatus : Keys().paidStatus) + std::to_string(level);
}

Status Pass::StatusOf(Side side, int level) const {
    return Status(Prefs().GetInt(StatusKey(side, level)));
}

void Pass::Raise(Side side, int level, Status status) const {
    // Only a higher status is written, so unlocking again leaves a claimed reward claimed. The
    // statuses are stored as numbers, so their order in the enum must not change.
    if (StatusOf(side, level) < status) Prefs().SetInt(StatusKey(side, level), int(status));
}

bool Pass::CanClaim(Side side, int level) const {
    return StatusOf(side, level) == Status::Claimable && (side == Side::Free || IsBought());
}

// This does not ask whether the gold pass is bought: paid rewards become claimable without it, and
// CanClaim is what holds them back.
bool Pass::HasWaitingReward(Side side) const {
    for (int level = 0; level < LEVELS; ++level) {
        if (StatusOf(side, level) == Status::Claimable) return true;
    }
    return false;
}

std::span<const core::Item> Pass::ItemsOf(Side side, int level) const {
    const auto* row = record->track().GetRow(level);
    if (!row) return {};
    const std::span items((side == Side::Free ? row->itemFree : row->itemVip).items);
    return items.first(std::min<std::size_t>(items.size(), side == Side::Paid && level == 0 ? WELCOME_ITEMS : 1));
}

std::span<const core::Item> Pass::PaidItemsOf(Side side, int level) const {
    const std::span items = ItemsOf(side, level);
    if (!items.empty() && events::RewardNames::IsCurrency(items.front().typeReward)) return items.first(1);
    return items;
}

economy::Reward Pass::Claim(Side side, int level) const {
    // Nothing here checks the status first, and a locked reward would also go straight to claimed,
    // so the caller has to ask CanClaim before.
    Raise(side, level, Status::Claimed);
    if (level == CHEST) return {.ruby = events::SetGemForLastReward()};

    economy::Reward reward;
    for (const core::Item& item : PaidItemsOf(side, level)) record->rewardNames.AddTo(reward, item);
    // An ended pass has had its revert, and must not leave a raised cap behind for good.
    if (RaisesEnergyCap(side, level)) CapRevert().Arm();
    return reward;
}

}  // namespace passes
