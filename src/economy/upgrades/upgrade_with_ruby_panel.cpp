/*
 * Fixes a price in gold and rubies when the offer opens and charges it if the player accepts.
 * `Spawn` makes the panel and `Init` stores the price, then connects the buttons. Paying and
 * declining both act only if `Close` returns true.
 */
#include "economy/upgrades/upgrade_with_ruby_panel.h"

#include "core/data/data_controller.h"
#include "economy/home_access.h"
#include "economy/upgrades/upgradable.h"
#include "economy/upgrades/upgrade_view.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace economy {

using core::Data;

namespace {

constexpr float CLOSING_SECONDS = 0.25f;

}  // namespace

UpgradeWithRubyPanel& UpgradeWithRubyPanel::Spawn(int upgradeGold, engine::Action callback, std::string upgradeDes) {
    auto& panel = ui::AddPanel<UpgradeWithRubyPanel>(Home().CameraCanvas(), "top_up_panel");
    panel.Init(upgradeGold, std::move(callback), std::move(upgradeDes));
    return panel;
}

void UpgradeWithRubyPanel::Init(int upgradeGold, engine::Action callback, std::string upgradeDes) {
    gold = Data().Gold();
    // Whole division drops the remainder, so a gap of two and a half times `GOLD_PER_RUBY` costs 2
    // rubies; the minimum of 1 covers a smaller gap.
    ruby = std::max(1, (upgradeGold - gold) / Upgradable::GOLD_PER_RUBY);
    aUpgradeUsingRuby = std::move(callback);
    upgradeDestination = std::move(upgradeDes);

    const RubyTopUpView view = BuildRubyTopUpView(GetObject(), gold, upgradeGold, ruby);
    view.payBtn->onClick.Connect(*this, [this] { OnClickUpgrade(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    Open();
}

void UpgradeWithRubyPanel::OnClickUpgrade() {
    // Returns before `Close`, so the offer stays open behind the shop.
    if (Data().Ruby() < ruby) return OpenRubyShop();
    if (!Close(CLOSING_SECONDS)) return;

    Data().AddRuby(-ruby);
    services::LogRubyFlow(services::FlowType::Sink, "upgrade_machine_ingredient_with_ruby_panel", ruby);
    // Offered at 300 gold with 500 held now, this takes 300; with 100 held now, it takes 100 and
    // never goes below zero.
    Data().AddGold(-std::min(gold, Data().Gold()));
    Data().SaveData(true);
    aUpgradeUsingRuby();
    services::APIController::Instance().LogEventSpentRuby(ruby, upgradeDestination);
}

void UpgradeWithRubyPanel::OnHide() {
    if (Close(CLOSING_SECONDS)) platform::Prefs().SetInt(DECLINED_KEY, 1);
}

}  // namespace economy
