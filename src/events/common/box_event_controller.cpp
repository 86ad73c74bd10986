/*
 * Tracks which reward box of an event comes next, and opens the panel or pays the box when the
 * counter has reached it. The number of claims is kept in a preference and doubles as the index of
 * the next box, which keeps the order strict. After a payment `OnBoxPaid` checks again, so several
 * due boxes follow one another before `ContinuePopups` hands over to the home screen.
 */
#include "events/common/box_event_controller.h"

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/pref_keys.h"
#include "economy/piggy_bank/piggy_bank_btn_controller.h"
#include "economy/rewards/reward.h"
#include "events/common/event_clock.h"
#include "events/common/event_keys.h"

namespace events {

using core::Data;
using platform::Prefs;
namespace pref = core::pref;

namespace {

constexpr const char* WAITING_FOR_PIGGY = economy::PiggyBankBtnController::EVENTS_WAITING_KEY;
constexpr core::LevelId STARTER_PACK_LEVEL{1, 12};

const core::LevelPtr& JustWon() {
    return core::LevelDataController::Instance().lastestPassedLevel;
}

bool IsFullPiggyDue() {
    return Prefs().GetInt(pref::OPEN_FULL_PIGGY) == 0 && Data().IsFullPB() && Prefs().GetInt(WAITING_FOR_PIGGY) == 0;
}

bool IsStarterPackDue() {
    return JustWon() && core::LevelId{JustWon()->chapter, JustWon()->id} == STARTER_PACK_LEVEL &&
           Prefs().GetInt(pref::STARTER_PACK_OPEN) == 0 && Prefs().GetFloat(pref::STARTER_PACK) == 0 &&
           Data().UserIapValue() == 0;
}

economy::Reward DrawReward(const core::RewardBoxData& box) {
    economy::Reward reward{.ruby = engine::Random().Range(box.rubyMin, box.rubyMax), .energyMinutes = box.energyTime};
    // Item id 0 stands for a box without an item.
    if (box.itemId != 0) reward.With(box.itemId, box.itemQuantity);
    return reward;
}

}  // namespace

void BoxEventController::StartEvent() {
    CollectionEventController::StartEvent();
    Prefs().SetInt(claimKey, 0);
    ShowBoxDue(false);
}

void BoxEventController::OnJoin() {
    Home().SetOpenEventPanel(true);
}

void BoxEventController::OnUpdate() {
    if (IsOver()) return ShowButton(false);
    ShowCountdown(countdown::Hours);
}

int BoxEventController::BoxCount() const {
    // Rows beyond the panel's capacity are ignored: seven rows with a capacity of five give five
    // boxes.
    return std::min(int(Store().Rows().size()), capacity);
}

const core::RewardBoxData& BoxEventController::Box(int index) const {
    return Store().Rows().at(index);
}

int BoxEventController::Claims() const {
    return std::max(Prefs().GetInt(claimKey), 0);
}

std::optional<int> BoxEventController::DueBox() const {
    const int next = Claims();
    // The bound is tested first, since `Box` throws for an index past the rows. With two claims,
    // box 2 is due as soon as the count equals its `levelCount`.
    if (next < BoxCount() && Count() >= Box(next).levelCount) return next;
    return std::nullopt;
}

bool BoxEventController::YieldsToOtherPopup() {
    const char* waitingKey = IsFullPiggyDue()     ? WAITING_FOR_PIGGY
                             : IsStarterPackDue() ? pref::STARTER_PACK_OPEN
                                                  : nullptr;
    // Setting the key makes the matching condition above false, so the event gives way to that
    // popup once and not again while the key stays set. The piggy bank goes first when both are
    // due.
    if (waitingKey) Prefs().SetInt(waitingKey, 1);
    return waitingKey;
}

bool BoxEventController::CheckClaimRewardPreCountLevel() {
    if (YieldsToOtherPopup() || IsSet(pref::IS_ICE_TUT)) return false;
    ShowBoxDue(DueBox().has_value());
    if (!DueBox()) return false;

    // Waits only if this panel is closed while the panel of another box event is open. The button
    // has been marked by then, so the box shows as due meanwhile.
    awaitsTurn =
        !IsPanelOpen() && std::ranges::any_of(engine::FindAll<BoxEventController>(), &BoxEventController::IsPanelOpen);
    if (awaitsTurn) return false;
    Home().SetOpenEventPanel(true);
    OnClickOpenPanel();
    return true;
}

bool BoxEventController::TakeAwaitedTurn() {
    // The flag is cleared before the check, which may set it again if a panel is still in the way.
    return std::exchange(awaitsTurn, false) && CheckClaimRewardPreCountLevel();
}

void BoxEventController::ShowBoxDue(bool due) {
    SetActive(ButtonView().noti, due);
}

void BoxEventController::PayDueBox() {
    const std::optional<int> due = DueBox();
    if (!due) return ContinuePopups();
    // Counted before the popup appears, so the check made when it closes already looks at the
    // following box.
    Prefs().SetInt(claimKey, *due + 1);
    if (*due + 1 == capacity) Prefs().SetInt(GetKeys().done, 1);
    ShowBoxDue(false);
    economy::ShowReward(DrawReward(Box(*due)), {.onClose = Guarded([this] { OnBoxPaid(); })});
}

void BoxEventController::OnBoxPaid() {
    if (!CheckClaimRewardPreCountLevel()) ContinuePopups();
}

void BoxEventController::ContinuePopups() const {
    // While the win is still being credited, the popups have yet to start by themselves.
    if (JustWon() && !Home().IsRewarding()) Home().DisplayMenuPanel();
}

}  // namespace events
