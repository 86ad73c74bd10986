/*
 * Runs the strip above the customers. On start it wires the buttons, draws an empty bar and adds
 * the boosters and event counters; after that, game code pushes new numbers in. A new gain runs
 * through one short tween, `counting`, which redraws bar, number and board through `ShowProgress`,
 * and a gain that comes before the tween has ended replaces it. `Close` shuts out further gains
 * and brings the running tween to its end.
 */
#include "level/hud/level_hud.h"

#include <fmt/core.h>

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "level/event_progress.h"
#include "level/game_controller.h"
#include "level/level_reports.h"
#include "level/level_sounds.h"
#include "platform/device.h"
#include "ui/kit.h"

namespace level {
namespace {

using core::TypeEvent2Day;

constexpr int FLICKER_SECONDS = 10;
constexpr float POP_SECONDS = 0.1f, POP_SCALE = 1.25f, POP_RATE = 3.34f;

bool IsDeveloper() {
    const core::DeviceIdData& allowed = core::Data().deviceIdData;
    return allowed.CheckDeviceId(core::Data().GetGameData().userID) ||
           allowed.CheckDeviceId(platform::GetDevice().UniqueId());
}

}  // namespace

// If `showButtonPause` gives 4, the button appears once level 3 of chapter 1 is passed.
void ButtonPauseConfig::OnStart() {
    const int firstLevel = core::PlayerClassifyController::Instance().showButtonPause.Number();
    GetObject().SetActive(core::LevelId{1, firstLevel - 1}.IsPassed());
}

void LevelHud::OnStart() {
    view.pause->onClick.Connect(*this, [] { GameController::Instance().OnClickPause(); });
    view.cheat->onClick.Connect(*this, [] { GameController::Instance().OnClickCompleteLevel(); });
    engine::SetActive(view.cheat, IsDeveloper());
    ShowProgress(0, 0);
    // Set directly, because `ShowLimit` would start the flicker at once on a level limited to 10
    // seconds or less.
    view.limitText->Set(goal.limit);
    DisplayActiveIcon();
    SetIconEvent();
}

void LevelHud::OnUpdate() {
    // `arrangedWidth` starts at 0, so the first update lays the strip out, including the event
    // cells added after `DisplayActiveIcon` arranged it. Later only a change of width does.
    if (std::exchange(arrangedWidth, engine::Screen().Size().x) != engine::Screen().Size().x) view.Arrange();
}

void LevelHud::ScaleObjecttiveIcon() {
    UpdateObjectiveGain();
    view.objectiveIconAnim->Play("ScaleObject");
}

void LevelHud::UpdateObjectiveGain() {
    UpdateObjectiveGain(GameController::Instance().ObjectiveGain());
}

void LevelHud::UpdateObjectiveGain(int value) {
    core::PlaySfx(sound::OBJECTIVE);
    // The sound above still plays after `Close`; only the bar and the number stay put.
    if (!canUpdateObjectAgain) return;

    const int shownGain = std::exchange(objectiveGain, value);
    const float shownFill = view.objectiveProgress->fill.amount;
    // An objective of 0 counts as full, which also avoids the division. A gain beyond the
    // objective stops at 1.
    const float targetFill = goal.objective > 0 ? std::min(float(value) / float(goal.objective), 1.f) : 1;
    counting.Kill();
    counting = Tweens().Value(0, POP_SECONDS, POP_SECONDS, [=, this](float elapsed) {
        // Fast at first, then slower: the share is 0.5 after about 0.022 seconds and reaches 1 at
        // about 0.09, just before the tween ends. Going from 5 to 10 of 20, a share of 0.5 shows a
        // fill of 0.375, the number 7 and a board scaled to 1.125.
        const float share = std::min(POP_RATE * std::sqrt(elapsed), 1.f);
        // The last step uses the target itself, so rounding in the interpolation cannot leave a
        // full bar just under 1 and hold back the goal sign.
        ShowProgress(share < 1 ? engine::Lerp(shownFill, targetFill, share) : targetFill,
                     shownGain + int(share * float(value - shownGain)));
        view.objectiveBoard->Scaled(engine::Lerp(POP_SCALE, 1, share));
    });
    // The square root already shapes the motion, so the tween has to pass time on unbent.
    counting.Eased(engine::Ease::Linear);
}

void LevelHud::ShowProgress(float fill, int gain) {
    view.objectiveProgress->fill.amount = fill;
    view.objectiveProgressText->Set(fmt::format("{}/{}", gain, goal.objective));
    // The sign's own active state is the memory here: the sound plays when the sign appears, not
    // on each later redraw of a full bar.
    if (fill >= 1 && !view.goalReached->IsActiveSelf()) {
        view.goalReached->SetActive(true);
        core::PlaySfx(sound::GOAL_REACHED);
    }
}

void LevelHud::ShowLimit(int left) {
    // Compared before the text is overwritten, so the same second shown twice ticks once.
    const bool isNews = view.limitText->Get() != std::to_string(left);
    view.limitText->Set(left);
    if (goal.limitType != Limit::Seconds || left > FLICKER_SECONDS) return;
    if (!std::exchange(isFlicker, true)) view.StartFlicker();
    if (isNews) core::PlaySfx(sound::COUNTDOWN);
}

void LevelHud::ShowClockFrozen(bool isFrozen) const {
    view.clockIce->SetActive(isFrozen && goal.limitType == Limit::Seconds);
    if (isFrozen) ui::Animate(*view.clockIce, "Pop");
}

void LevelHud::DisplayActiveIcon() {
    for (const auto& [id, booster] : view.boosterItems) {
        const bool isChosen = core::LevelDataController::Instance().CheckItemActive(id);
        booster->SetActive(isChosen);
        // Reported on every call, so calling this again for the same level reports its boosters
        // again.
        if (isChosen) report::ItemUsed(id);
    }
    view.Arrange();
}

void LevelHud::SetIconEvent() {
    for (auto type : {TypeEvent2Day::SuperChef, TypeEvent2Day::OrangeHarvest, TypeEvent2Day::CollectHeart}) {
        if (!events::Counts(type, goal)) continue;
        eventIcons.emplace_back(core::EventIcon::Spawn(view.AddEventCell(), {}, 0, type));
    }
    UpdateTxtEvent();
}

void LevelHud::UpdateTxtEvent() {
    for (const auto& icon : eventIcons) icon->SetCount(events::Gain(icon->Type(), GameController::Instance().Tally()));
}

engine::Object* LevelHud::GetTranformIconByID(TypeEvent2Day type) const {
    for (const auto& icon : eventIcons) {
        if (icon->Type() == type) return &icon->GetObject();
    }
    return nullptr;
}

void LevelHud::Close() {
    canUpdateObjectAgain = false;
    // Completing, unlike killing, leaves the final gain on display. New gains are barred first, so
    // none can start another tween.
    counting.Complete();
    GetObject().interactable = false;
    view.closeBoardAnim->Play("ClosePanel");
}

}  // namespace level
