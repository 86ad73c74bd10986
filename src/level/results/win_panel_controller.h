#pragma once

#include "level/results/result_panel.h"
#include "level/results/result_views.h"

namespace level {

/// The result of a won level: reveals the rewards one by one, feeds the piggy bank and offers to double the gold.
/// Stars, gold and rubies are credited later, by the home screen.
class WinPanelController : public ResultPanel {
public:
    /// `goldCollected` is without the combo gold.
    virtual void Init(int goldCollected, int gem);
    virtual void OnClickContinue();
    void OnHide() override { OnClickContinue(); }
    void OnClickShowRewardedVideo();

    // Displays of the rotating events that the panel's own sequence does not use.
    void CheckFillButton();
    void CheckBoxRewardEnable();
    engine::Sequence FillToNextTarget();
    void ShowEvent2D();

private:
    engine::Sequence IEReveal(int goldCollected);
    engine::Sequence IEFillPiggyBank();
    engine::Sequence IEShowDoubled(int bonus);
    engine::Sequence IEReplay();

    void PlayClip(const char* prefix, bool loop) const;
    void ShowEventTokens(const std::vector<core::TypeEvent2Day>& types) const;
    void OnEarnReward();
    void OnCloseAds();
    /// Early levels may go straight on to their next try, skipping the home screen and its rewards.
    bool PlayNotBackToMain();
    const OrangeView& Orange();

    WinView view;
    OrangeView orange;
    events::orange::Progress shownProgress;
    RewardLayout layout = RewardLayout::GoldOnly;
    bool isWatchedAds = false;
};

}  // namespace level
