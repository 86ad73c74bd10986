/*
 * Shows the first special reward not yet received, with progress towards its rounds, and hands it
 * over when the chest is pressed. Init redraws everything from the stored round count and received
 * marks, so it must run again whenever either changes. The board screen calls it for each new
 * board, and collecting calls it to bring up the next reward.
 */
#include "events/dice/dice_event_special_rewards_ui.h"

#include "core/item_type.h"

namespace events {
namespace {

constexpr float RESTING_SCALE = 0.9f, PULSE_SECONDS = 0.7f;
constexpr int MINUTES_PER_HOUR = 60;

bool IsReached(const DiceEventSpecialReward& reward) {
    return dice::NumberRound.Get() >= reward.numberRoundsRequired;
}

// Whole hours only: 120 minutes reads "2h" and 90 reads "1h", while 45 keeps the usual text.
std::string AmountText(int id, int amount) {
    const bool inHours = id == core::RewardId::UnlimitedEnergy && amount >= MINUTES_PER_HOUR;
    return inHours ? fmt::format("{}h", amount / MINUTES_PER_HOUR) : economy::RewardAmountText(id, amount);
}

}  // namespace

void DiceEventSpecialRewardsUI::OnCreate() {
    view.collectRewardButton->onClick.Connect(*this, [this] { OnCollectSpecialRewards(); });
}

// Follows the order of the configuration, so a later reward waits for the earlier ones even if its
// rounds are reached.
const DiceEventSpecialReward* DiceEventSpecialRewardsUI::Offered() const {
    const auto found = std::ranges::find_if_not(specialRewards, &DiceEventSpecialReward::RewardHasBeenReceived);
    return found == specialRewards.end() ? nullptr : &*found;
}

void DiceEventSpecialRewardsUI::Init() {
    const DiceEventSpecialReward* reward = Offered();
    view.specialRewardsObject->SetActive(reward);
    if (!reward) return;

    view.roundRequire->Show(dice::NumberRound.Get(), reward->numberRoundsRequired);
    view.collectRewardButton->SetInteractable(IsReached(*reward));
    // Init runs repeatedly, and a pulse left from before would go on scaling the chest of an
    // unreached reward.
    pulse.Kill();
    view.chestIconObject->Scaled(RESTING_SCALE);
    if (IsReached(*reward)) {
        pulse = Tweens().Scale(*view.chestIconObject, 1, PULSE_SECONDS).Eased(engine::Ease::Linear);
        pulse.Loops(engine::Tween::FOREVER, engine::Loop::Yoyo);
    }

    std::vector<std::pair<std::string, std::string>> prizes;
    for (const auto& [id, amount] : reward->Goods().Cards())
        prizes.emplace_back(economy::RewardPicture(id), AmountText(id, amount));
    view.ShowPrizes(prizes);
}

void DiceEventSpecialRewardsUI::OnCollectSpecialRewards() {
    const DiceEventSpecialReward* reward = Offered();
    if (!reward || !IsReached(*reward)) return;
    reward->MarkReceived();
    economy::ShowReward(reward->Goods());
    Init();
}

}  // namespace events
