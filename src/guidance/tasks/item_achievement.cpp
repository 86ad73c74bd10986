/*
 * Runs one row of the achievements list: it draws the record's current tier and answers the row's
 * buttons. `Init` redraws the row from the shared progress record, so it is called again after a
 * claim or a cheat changes that record. A claim pays, moves the record on, redraws and plays the
 * star animation, whose end sorts the panel's list and refreshes the notifications.
 */
#include "guidance/tasks/item_achievement.h"

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "guidance/tasks/achivement_panel_controller.h"
#include "guidance/tasks/task_and_achievement_manager.h"
#include "services/analytics/api_controller.h"

namespace guidance {

using namespace engine;
using core::Data;

namespace {

constexpr float TROPHY_DIP = 0.85f, DIP_SECONDS = 0.1f, RISE_SECONDS = 0.15f;
constexpr float STAR_SWELL = 1.5f, SWELL_SECONDS = 0.2f;

}  // namespace

void ItemAchievement::OnCreate() {
    view.btn_Claim->onClick.Connect(*this, [this] { OnClaim(); });
    view.btn_Go->onClick.Connect(*this, [this] { OnGo(); });
    view.btnLocked->onClick.Connect(*this, [this] { OnClickTut(); });
    view.btnCheat->onClick.Connect(*this, [this] { OnCheat(); });
    // Set once, as it depends on the ID alone and not on the tier.
    view.icon->picture = TaskIcon(progressData->ID);
}

bool ItemAchievement::IsUnlock() const {
    return progressData->IsUnlockAchievement(core::PlayerClassifyController::Instance().maxRes);
}

void ItemAchievement::Init() {
    SetTextDesc();
    SetProgressPerTier();
    SetStarState();
    SetItemState();
    SetActive(view.btnCheat, Data().IsTestUser());
}

// Exactly one of the locked, claim, go and completed parts is shown. With an unclaimed tier whose
// target is 40, a progress of 50 shows the claim button and 30 the go button. An unlocked row
// whose current tier is already claimed counts as completed.
void ItemAchievement::SetItemState() {
    const core::TaskAndAchievementData row = ConfigOf(Record());
    const int tier = Record().curentLevel;
    const bool isUnlock = IsUnlock();
    const bool isOpen = isUnlock && !Record().IsClaimed(tier);
    const bool isReached = Record().Progress >= row.GetTier(tier);

    view.Paint(isUnlock);
    // A locked row has no tier to show, so it passes an empty optional.
    view.rank.emblem->picture = TrophyPicture(isUnlock ? std::optional(tier) : std::nullopt);
    view.txt_countReward->Set(fmt::format("x{}", row.GetRewardCount(tier)));
    view.obj_TxtLock->Set("achievement_locked"_tr.With(RestaurantName(row.Levels().chapter)));
    SetActive(view.btnLocked, !isUnlock);
    SetActive(view.lines.description, isUnlock);
    SetActive(view.lines.progress, isUnlock);
    SetActive(view.obj_Reward, isOpen);
    SetActive(view.btn_Claim, isOpen && isReached);
    SetActive(view.btn_Go, isOpen && !isReached);
    SetActive(view.obj_BtnCompleted, isUnlock && !isOpen);
}

void ItemAchievement::OnClaim() {
    // Paid first, while the record still stands at the tier being claimed.
    PayTierReward(Record(), GetObject());
    progressData->ClaimReward();
    Init();
    AnimNewStar();
    services::APIController::Instance().LogAchievementClaim(Record().ID);
    Data().SaveData(true);
}

void ItemAchievement::AnimNewStar() {
    const auto scale = [this](Object& target, float to, float seconds) {
        return Tweens().Scale(target, to, seconds).Eased(Ease::OutBack);
    };
    Object& trophy = view.rank.emblem->GetObject();
    // The picture is swapped when the trophy is at its smallest, between the dip and the rise.
    scale(trophy, TROPHY_DIP, DIP_SECONDS)
        .OnComplete([this] { view.rank.emblem->picture = TrophyPicture(Record().curentLevel); })
        .Then(scale(trophy, 1, RISE_SECONDS));

    // The claim has already raised the level, so the new star is one below it: level 2 lights
    // index 1. `at` throws for a level of 0.
    Object& star = view.rank.stars.at(Record().curentLevel - 1)->GetObject();
    view.obj_Efect->At(star.position).SetActive(true);
    // The list is sorted only afterwards, so that the row stays in sight for its star.
    scale(star, STAR_SWELL, SWELL_SECONDS).Then(scale(star, 1, SWELL_SECONDS)).OnComplete([this] {
        view.obj_Efect->SetActive(false);
        SetListItem();
    });
}

void ItemAchievement::SetListItem() {
    // The row must sit below the panel, whose pointer is used without a check. The record's type
    // selects the list to sort.
    GetObject().GetInParents<AchivementPanelController>()->SortList(Record().typeAchievement);
    TaskAndAchievementManager::Instance().SetNotiAll();
}

void ItemAchievement::OnGo() {
    TaskAndAchievementManager::Instance().NavigationGo(ConfigOf(Record()).TypeNavigationGo);
}

void ItemAchievement::OnClickTut() {
    ExplainUnlock(ConfigOf(Record()).Levels());
}

void ItemAchievement::OnCheat() {
    // Exactly the target is enough, since `SetItemState` compares with `>=`. The list keeps its
    // order here.
    progressData->Progress = ConfigOf(Record()).GetTier(Record().curentLevel);
    Init();
    Data().SaveData(true);
}

}  // namespace guidance
