/*
 * Runs the orchard panel: it binds the frame and the bar, shows the trees at the stage that the
 * claims so far have earned, and counts the event's time down. The current stage is shared state:
 * GrowTrees sets it and plays the growth clip, and the handler connected in OnCreate reads it
 * later to pick the idle clip. A claim starts IEWater, which moves the can, pours and then grows
 * the trees.
 */
#include "events/orange/orange_harvest_panel_controller.h"

#include <cmath>

#include "core/audio_controller.h"
#include "core/pref_keys.h"
#include "engine/rig.h"
#include "events/common/event_clock.h"
#include "events/common/event_keys.h"
#include "level/event_progress.h"

namespace events {

using namespace engine;
using platform::Prefs;

namespace {

// One stage more than there are boxes: 0 claims show stage 1 and 3 claims show stage 4.
constexpr int LAST_STAGE = 4;
constexpr float CARRY_SECONDS = 1, POUR_SECONDS = 1.3f;
constexpr int CHEAT_DISHES = 100;

}  // namespace

void OrangeHarvestPanelController::OnCreate() {
    view = BuildOrchardView(GetObject(), Event().BoxCount());
    BindFrame(view.frame);
    // One tree speaks for all of them: its "idle" event puts the whole orchard into the looping
    // clip of the current stage.
    view.skeTree.back()->onEvent.Connect(*this, [this](const std::string& name) {
        if (name != "idle") return;
        for (const auto& tree : view.skeTree) tree->Play(fmt::format("idle_lv{}", stage), true);
    });
}

void OrangeHarvestPanelController::OnStart() {
    BindBar(view.bar, FullCount());
    view.bar.countLevel->Set(Event().Count());
    view.skeWater->SetSkin(std::to_string(level::events::orange::Lives()));
    GrowTrees(Event().Claims());
    ShowTutorials();
    CheckBoxes();
    Start(IECountDown());
}

void OrangeHarvestPanelController::ShowTutorials() {
    const auto showFirstPlay = [this] {
        ShowFirstTutorial(Event().GetKeys().firstTutorial, *view.bar.root, view.skeWater->GetObject());
    };
    // A tip about a lost level goes first. It stays due until its callback runs, which marks it as
    // shown and then goes on to the first-play tutorial.
    if (Prefs().GetInt(core::pref::FIRST_LOSE_ORANGE_HARVEST) != lesson::DUE) return showFirstPlay();
    ShowTip("tip_loss", view.skeWater->GetObject(), [showFirstPlay] {
        Prefs().SetInt(core::pref::FIRST_LOSE_ORANGE_HARVEST, lesson::SHOWN);
        showFirstPlay();
    });
}

int OrangeHarvestPanelController::FullCount() const {
    // The last box's level count is the full bar, so the event needs at least one box.
    return Event().Box(Event().BoxCount() - 1).levelCount;
}

std::string OrangeHarvestPanelController::RubyText(const core::RewardBoxData& box) const {
    return fmt::format("{}-{}", box.rubyMin, box.rubyMax);
}

void OrangeHarvestPanelController::GrowTrees(int harvests) {
    stage = std::min(harvests + 1, LAST_STAGE);
    for (const auto& tree : view.skeTree) tree->Play(fmt::format("lvlup{}", stage), false);
}

Sequence OrangeHarvestPanelController::IEWater() {
    Tweens().Move(view.skeWater->GetObject(), OrchardView::POURING_AT, CARRY_SECONDS).RealTime();
    co_await RealSeconds(CARRY_SECONDS);
    view.skeWater->Play("action", false);
    core::PlaySfx("water");
    co_await RealSeconds(POUR_SECONDS);
    // Counts the box now being claimed on top of the earlier ones: with 1 claim before it, the
    // trees grow to stage 3.
    GrowTrees(Event().Claims() + 1);
    core::PlaySfx("upgrade");
}

Sequence OrangeHarvestPanelController::IECountDown() {
    // With less than half a second left this rounds to 0, so the loop is skipped and the panel
    // hides at once.
    for (double left = std::round(Event().SecondsLeft()); left > 0; --left) {
        ShowCountdown(countdown::HoursInFull(left));
        co_await RealSeconds(1);
    }
    OnHide();
}

void OrangeHarvestPanelController::CheatCount() {
    Event().AddCount(CHEAT_DISHES);
}

}  // namespace events
