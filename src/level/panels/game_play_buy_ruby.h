#pragma once

#include "core/ui_view.h"
#include "level/panels/panel_views.h"

namespace level {

/// The small ruby shop that opens over a level: a few packs chosen for the player's segment, the way to all of them,
/// and the popup that credits a purchase. The cards come from the `RubyPackSeller`.
class GamePlayBuyRuby : public core::UIView {
public:
    static GamePlayBuyRuby& Spawn(engine::Object& parent);

    /// Credits a finished purchase at once, and shows it.
    void ShowRewardPanel(int ruby);
    void OnClickClaimRubyIAP();
    void HideRewardPopup();
    void OnClickMoreShop();
    /// The same after a moment.
    void ShowMoreShop();
    void OnHide() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowPacks(int first, int count, bool inTwoRows, bool isMiniShop);

    RubyShopView view;
    engine::Ref<ui::Panel> rewardPanel;
};

/// Credits a ruby pack by itself, for a button that does without the shop's reward popup.
class BuyRubyBtnController : public engine::Component {
public:
    BuyRubyBtnController(int rubyAmount, core::UIView& rootPanel, bool isInGame, bool isMiniShop)
        : rubyAmount(rubyAmount), rootPanel(rootPanel), isInGame(isInGame), isMiniShop(isMiniShop) {}

    /// The purchase has completed.
    void OnClick();

private:
    int rubyAmount;
    engine::Ref<core::UIView> rootPanel;
    bool isInGame;
    bool isMiniShop;
};

}  // namespace level
