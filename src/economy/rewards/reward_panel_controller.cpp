/*
 * Takes a reward from grant to claim, one opening at a time. Init grants ordinary goods if the
 * caller asks for it, parks booster minutes in the preferences, deals the cards and opens the
 * popup. OnClickClaim ends the opening: it adds what a watched video earned, pays out the parked
 * minutes, flies icons to the HUD, closes and runs the caller's callback. canClaimReward is true
 * between the two, and the opening number ties a late video result to its own popup. Minutes still
 * parked when the panel is created again are paid in OnCreate.
 */
#include "economy/rewards/reward_panel_controller.h"

#include "core/data/data_controller.h"
#include "core/item_type.h"
#include "core/pref_keys.h"
#include "economy/collaborators.h"
#include "economy/energy/energy_controller.h"
#include "economy/home_access.h"
#include "economy/rewards/icon_flight.h"
#include "economy/rewards/reward_item_controller.h"
#include "engine/log.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"

namespace economy {

namespace RewardId = core::RewardId;
using services::AdsController;

namespace {

constexpr std::size_t CARDS_IN_ONE_ROW = 3;
constexpr int MAX_FLYING_ITEMS = 5;
constexpr float DOUBLING_DELAY = 0.1f;

/// Booster minutes wait here for the claim, so that not even a kill with the popup open loses them.
std::string UnclaimedKey(int id) {
    return fmt::format("unclaimed_minutes_{}", id);
}

/// Says whether any were waiting. It does not save.
bool GrantUnclaimedMinutes() {
    // Deleting the key along with the grant makes a repeat call harmless: it reads 0 for that
    // booster and reports false unless another one was waiting.
    bool granted = false;
    for (const int id :
         {RewardId::UnlimitedAntiOvercook, RewardId::UnlimitedInstantCook, RewardId::UnlimitedAutoServe}) {
        const int minutes = platform::Prefs().GetInt(UnclaimedKey(id));
        if (minutes <= 0) continue;
        platform::Prefs().DeleteKey(UnclaimedKey(id));
        Grant(id, minutes);
        granted = true;
    }
    return granted;
}

/// Once the harvest's last box has been paid, its panel opens one more time.
void ShowFinishedHarvest() {
    // Moving the count from 3 to 4 makes this a one-time event, since the test below matches 3
    // alone. Both values are written even if no harvest object is found to open.
    constexpr int ALL_BOXES_PAID = 3, FINALE_SHOWN = 4, HARVEST_OVER = 2;
    auto& prefs = platform::Prefs();
    if (prefs.GetInt(core::pref::OH_CLAIMED_BOXES) != ALL_BOXES_PAID) return;
    if (auto* harvest = engine::Find<OrangeHarvest>()) harvest->OpenPackPanel();
    prefs.SetInt(core::pref::OH_CLAIMED_BOXES, FINALE_SHOWN);
    prefs.SetInt(core::pref::HAS_SHOW_ORANGE_HARVEST, HARVEST_OVER);
}

}  // namespace

void RewardPanelController::OnCreate() {
    appearSound = "reward";
    view = BuildRewardPanelView(GetObject());
    view.claimBtn->onClick.Connect(*this, [this] { OnClickClaim(); });
    view.videoRewardBtn->onClick.Connect(*this, [this] { OnClickWatchAds(); });
    // An empty cell takes no room, so this one marks where the shop's button stands.
    shopIcon = Home().AddButtonSlot(core::HomeSlot::Shop);
    GetObject().SetActive(false);
    // Pays minutes that an earlier session or panel left unclaimed. The save is skipped when there
    // were none.
    if (GrantUnclaimedMinutes()) core::Data().SaveData(true);
}

void RewardPanelController::Init(const Reward& reward, RewardOptions newOptions) {
    while (canClaimReward) OnClickClaim();  // the earlier caller's callback may open it yet again

    // The old options and cards are overwritten from here on, so the pending claim above has to
    // come first.
    options = std::move(newOptions);
    cards = reward.Cards();
    canClaimReward = true;
    // A video started during an earlier opening now holds an outdated number, and its result will
    // be ignored.
    ++opening;
    MarkPopupShown();

    for (const auto& [id, amount] : cards) {
        if (IsBoosterMinutes(id)) {
            // Adds to what is already parked, whatever claimReward says. With 30 minutes at a
            // multiple of 2, the key grows by 60, and the booster itself starts at the claim.
            platform::Prefs().AddInt(UnclaimedKey(id), Multiplied(amount, options.multiple));
        } else if (options.claimReward) {
            Increase(id, Multiplied(amount, options.multiple));
        }
    }
    core::Data().SaveData(true);

    LayOutCards();
    // Off at first; OnUpdate turns it on as soon as an ad is loaded, which may be well after the
    // popup opens.
    view.videoRewardBtn->SetInteractable(false);
    if (options.canDouble && AdsController::Instance().IsRewardVideoAdsReady()) {
        services::APIController::Instance().LogEventShowAds(options.adsName);
    }
    Open();
}

void RewardPanelController::LayOutCards() {
    const bool twoRows = cards.size() > CARDS_IN_ONE_ROW;
    // Halving rounds down, so the lower row takes the odd card: 5 cards split into 2 above and 3
    // below, while 3 stay in one row.
    const std::size_t inTopRow = twoRows ? cards.size() / 2 : cards.size();
    view.Arrange(twoRows, options.canDouble);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        RewardItemController::Spawn(i < inTopRow ? *view.topRewardLayer : *view.bottomRewardLayer)
            .Init(cards[i].itemId, Multiplied(cards[i].itemQuantity, options.multiple));
    }
    DealCards(*view.topRewardLayer);
    DealCards(*view.bottomRewardLayer);
}

void RewardPanelController::OnUpdate() {
    if (options.canDouble && AdsController::Instance().IsRewardAdsLoaded()) view.videoRewardBtn->SetInteractable(true);
}

void RewardPanelController::OnClickWatchAds() {
    // The lambda keeps a copy of the opening number as it was at the tap, because the member may
    // have moved on when the video ends.
    AdsController::Instance().WatchOffer(*this, {options.adsName, "reward_panel", "Unlock_Res"},
                                         [this, watched = opening] { OnEarnReward(watched); });
}

void RewardPanelController::OnEarnReward(int openingWatched) {
    // The number is compared after the delay, since the popup may be claimed and reopened
    // meanwhile. If it was claimed without reopening, canClaimReward stops the second claim.
    // Example: 50 gold granted on opening at a multiple of 2 gave 100, and this adds another 100.
    After(DOUBLING_DELAY, [this, openingWatched] {
        if (openingWatched == opening) OnClickClaim(options.multiple);
    });
}

void RewardPanelController::OnClickClaim(int multiple) {
    // The flag is cleared before anything else, so a second tap, OnHide or a call made from the
    // callback cannot pay the same opening twice.
    if (!std::exchange(canClaimReward, false)) return;

    for (const auto& [id, amount] : cards) {
        // The default multiple of 0 adds nothing, as these goods were dealt with in Init. Booster
        // minutes and unlocks are not repeated for a video.
        if (multiple >= 1 && !IsBoosterMinutes(id) && !IsUnlock(id)) Increase(id, Multiplied(amount, multiple));
    }
    GrantUnclaimedMinutes();
    // Booster minutes added later through the public methods use this multiple, so the finished
    // opening must not leave its own behind.
    options.multiple = 1;
    FlyGoods();
    // One save covers the extra goods and the boosters, and it comes before the callback can start
    // another opening.
    core::Data().SaveData(true);

    view.topRewardLayer->DestroyChildren();
    view.bottomRewardLayer->DestroyChildren();
    Close(CLOSE_SECONDS, ui::Fate::Hide);
    // The callback is moved out of options before it runs, because it may call Init, which
    // replaces options, and because it must not run twice.
    if (const engine::Action onClose = std::exchange(options.onClose, {})) onClose();
    ShowFinishedHarvest();
}

/// A player who leaves for a level with the popup open is to have the minutes there.
void RewardPanelController::OnDestroy() {
    auto* data = core::DataController::TryInstance();
    // GrantUnclaimedMinutes stands last so that the parked keys are not deleted unless the data
    // controller is there to save the result.
    if (!canClaimReward || !data || !data->IsRunning() || !GrantUnclaimedMinutes()) return;
    data->SaveData(false);
    data->FlushSave();
}

void RewardPanelController::FlyGoods() {
    const engine::Vec2 from = GetObject().WorldPosition();
    // Counts just the goods that fly as plain icons. The increment is the last test in its
    // condition, so gold, rubies, energy, boosters and unlocks use up none of the 5 places; a
    // sixth icon is not flown, though its goods are granted all the same.
    int flyingItems = 0;
    for (const auto& [id, amount] : cards) {
        if (id == RewardId::Gold) {
            Home().IncreaseCoin(from, amount);
        } else if (id == RewardId::Ruby) {
            Home().IncreaseGem(from, amount);
        } else if (id == RewardId::UnlimitedEnergy) {
            if (auto* energy = EnergyController::TryInstance()) energy->PlayUnlimitedEnergyEffect();
        } else if (!IsBoosterMinutes(id) && !IsUnlock(id) && flyingItems++ < MAX_FLYING_ITEMS) {
            FlyIcon(*GetObject().Parent(), RewardPicture(id), *shopIcon);
        }
    }
}

void RewardPanelController::Increase(int id, int amount) {
    if (id == RewardId::Gold || id == RewardId::Ruby) engine::log::Info("reward:{}", amount);
    // Shared by the opening grant, the video bonus and the public methods for ordinary goods.
    // Parked minutes go straight to Grant and so are not reported.
    Grant(id, amount);
    if (options.logEvent) ReportGrant(id, amount);
}

void RewardPanelController::IncreaseGold(int gold, int multiple) {
    Increase(RewardId::Gold, Multiplied(gold, multiple));
}

void RewardPanelController::IncreaseRuby(int ruby, int multiple) {
    Increase(RewardId::Ruby, Multiplied(ruby, multiple));
}

void RewardPanelController::IncreaseEnergy(int minutes, int multiple) {
    Increase(RewardId::UnlimitedEnergy, Multiplied(minutes, multiple));
}

void RewardPanelController::InCreaseItem(int itemId, int quantity, int multiple) {
    Increase(itemId, Multiplied(quantity, multiple));
}

void RewardPanelController::IncreaseAntiOvercook(int minutes) {
    Grant(RewardId::UnlimitedAntiOvercook, Multiplied(minutes, options.multiple));
}

void RewardPanelController::IncreaseInstantCook(int minutes) {
    Grant(RewardId::UnlimitedInstantCook, Multiplied(minutes, options.multiple));
}

void RewardPanelController::IncreaseAutoServed(int minutes) {
    Grant(RewardId::UnlimitedAutoServe, Multiplied(minutes, options.multiple));
}

}  // namespace economy
