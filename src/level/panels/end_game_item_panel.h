#pragma once

#include "core/ui_view.h"
#include "engine/world.h"
#include "level/panels/panel_views.h"

namespace level {

/// Offers a continue after a stretch of play that was not won, with the popup that suits what the player owns.
/// Whatever the player does, `GameController` gets exactly one answer. The popups open under its object.
class EndGameItemPanel : public engine::Component, public engine::Single<EndGameItemPanel> {
public:
    /// The quota that limits the videos, and the placement they are logged under.
    static constexpr const char* ADS_NAME = "item_panel";

    void Init(int itemId);
    void UseItem(int itemId);

private:
    void OnStart() override;

    bool canShowAdsName = false;
};

/// What the continue popups share.
class ContinuePanel : public core::UIView {
public:
    explicit ContinuePanel(int itemId) : itemId(itemId) {}

    /// Declines the offer.
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

protected:
    /// A video gives less than an item does.
    enum class Strength { Full, Ad };

    ContinueWords Words() const;
    void Present(ContinueView builtView);
    void ApplyEffect(Strength strength) const;

    const int itemId;
    ContinueView view;
};

/// The first time a continue is needed, three are given away.
class FreeItemPanel : public ContinuePanel {
public:
    using ContinuePanel::ContinuePanel;

    void OnClickClaimFreeItem();
    void OnHide() override { OnClickClaimFreeItem(); }

private:
    void OnCreate() override;
};

/// Use one that is owned, or give up.
class UseItemPanel : public ContinuePanel {
public:
    using ContinuePanel::ContinuePanel;

    void OnClickUseItem();

private:
    void OnCreate() override;
};

/// Use or buy one, or watch a video for a weaker effect.
class BuyOrWatchAdsItemPanel : public ContinuePanel {
public:
    using ContinuePanel::ContinuePanel;

    void UseItem();
    void OnClickBuyAndUseItem();
    void OnClickWatchAds();
    void OnClickBuyRuby();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnEarnReward() { isWatchedAds = true; }
    void OnCloseAds();

    bool isWatchedAds = false;
};

}  // namespace level
