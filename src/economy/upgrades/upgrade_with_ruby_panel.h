#pragma once

#include "core/ui_view.h"

namespace economy {

/// Offers to finish an upgrade that the gold held does not cover: it takes that gold, and rubies for the rest.
class UpgradeWithRubyPanel : public core::UIView {
public:
    /// Set to 1 when the offer is turned down, which brings on the offer of free gold.
    static constexpr const char* DECLINED_KEY = "close_ruby_upgrade";

    /// `callback` performs the upgrade; `upgradeDes` names it in analytics.
    static UpgradeWithRubyPanel& Spawn(int upgradeGold, engine::Action callback, std::string upgradeDes);

    void OnClickUpgrade();
    void OnHide() override;

private:
    void Init(int upgradeGold, engine::Action callback, std::string upgradeDes);

    /// The price as it was offered. Gold gained while the offer is open stays with the player.
    int gold = 0;
    int ruby = 0;
    engine::Action aUpgradeUsingRuby;
    std::string upgradeDestination;
};

}  // namespace economy
