#pragma once

#include "passes/pass.h"
#include "passes/track/row_view.h"

namespace passes {

/// How long a lock takes to open or to settle.
inline constexpr float LOCK_SECONDS = 2;

/// One row of the strip: a level with its free and its paid reward, or the chest.
class ItemEventPassController : public engine::Component {
public:
    ItemEventPassController(Pass pass, int level) : pass(pass), countRw(level) {}

    /// Shows the rewards as their statuses stand.
    void SetupData();
    void SetUnActiveObj() { GetObject().SetActive(false); }

    // The lock that marks the next level to reach.
    void ShowLock();
    void PlayNewLock();
    void PlayUnlock();

    /// The gold pass has just been bought.
    void OpenPaidLock();

private:
    void OnCreate() override;

    const RewardCardView& CardOf(Side side) const { return side == Side::Free ? view.free : view.paid; }
    void InitFreeItem();
    void InitVipItem();
    void ShowItems(Side side);
    void ShowStatus(Side side);
    /// False when there is nothing to claim.
    bool Claim(Side side);
    void BTN_Claim_Free_Reward();
    void BTN_Claim_Vip_Reward();
    void BTN_Claim_Fruit_Chess_Reward();
    void BTN_OpenGoldPackPanel();
    void BTN_SetACtiveToolTips();
    void BTN_SetActiveToolTipsFree() { ExplainIfLocked(Side::Free); }
    void ExplainIfLocked(Side side);

    Pass pass;
    int countRw;
    RowView view;
};

using ItemChristmasNightController = ItemEventPassController;
using ItemEasterEPController = ItemEventPassController;

}  // namespace passes
