/*
 * Runs the level-up window, from its appearance to whatever the home screen shows next. Spawn adds
 * the panel and hands it the level and the rubies; the claim pays and saves them at once, and the
 * closing animation follows. When that has ended, Continue picks the next screen and destroys the
 * panel.
 */
#include "economy/notices/level_up_panel_controller.h"

#include "core/data/data_controller.h"
#include "economy/home_access.h"
#include "economy/upgrades/upgrade_view.h"
#include "platform/analytics.h"
#include "services/analytics/resource_log.h"

namespace economy {

namespace {

constexpr int RATING_LEVEL = 3;
constexpr float LEVEL_UP_CLOSING_SECONDS = 1;

}  // namespace

LevelUpPanelController& LevelUpPanelController::Spawn(int level, int rewards, engine::Object& parent) {
    auto& panel = ui::AddPanel<LevelUpPanelController>(parent, "level_up_panel");
    panel.Init(level, rewards);
    return panel;
}

void LevelUpPanelController::Init(int level, int rubies) {
    rewards = rubies;
    view = BuildLevelUpView(GetObject(), level, rubies);
    view.claimBtn->onClick.Connect(*this, [this] { OnClickClaim(); });
    appearSound = "fanfare";
    Appear();
}

void LevelUpPanelController::OnClickClaim() {
    // Taps during the closing second are dropped, so the rubies are paid once.
    if (IsClosing()) return;
    platform::GetAnalytics().LogEvent("level_up");
    Home().IncreaseGem(view.rewardText->GetObject().WorldPosition(), rewards);
    core::Data().AddRuby(rewards);
    services::LogRubyFlow(services::FlowType::Source, "level_up_panel", rewards);
    core::Data().SaveData(true);
    BurstOver(view.rewardText->GetObject());

    // Hidden, not destroyed, because Continue still needs this object and its parent.
    Disappear(LEVEL_UP_CLOSING_SECONDS, ui::Fate::Hide);
    After(LEVEL_UP_CLOSING_SECONDS, [this] { Continue(); });
}

void LevelUpPanelController::Continue() {
    if (core::Data().Level() == RATING_LEVEL) {
        // The rating request goes under this panel's parent, since the panel itself is about to be
        // destroyed.
        Home().ShowRateUs(*GetObject().Parent(), false);
    } else {
        Home().DisplayMenuPanel();
    }
    GetObject().Destroy();
}

}  // namespace economy
