#pragma once

#include "economy/coach_mark.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "engine/world.h"

namespace economy {

class PiggyBankPanelController;

/// The piggy bank on the home screen: its button, its introduction and the announcement that it is full.
class PiggyBankBtnController : public engine::Component, public engine::Single<PiggyBankBtnController> {
public:
    static constexpr int INTRODUCTION = 209;
    /// A preference that the events set to 1 when their popups wait for the piggy's window to close.
    static constexpr const char* EVENTS_WAITING_KEY = "isShowFullPiggy";

    /// Brings the period up to date and shows it on the button.
    void SetupData();
    void SetActiveIcon(bool status) { SetActive(view.piggyBankBtn, status); }

    /// True once for each fill.
    bool CanShowFullPiggyPanel();
    void ShowFullPiggyPanel();

    bool CanShowTutorial() const;
    /// Three steps, the last over the piggy's window; closing that continues the home screen's popups.
    void ShowIntroTutorial();

    void OnClickPiggybankBtn() { OpenWindow(false); }
    void OnForceClickPiggyBankBtn() { OpenWindow(true); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    PiggyBankPanelController& OpenWindow(bool forceOpen);
    engine::Sequence IEIntroduce();
    engine::Sequence IEExplain(CoachMark::Content content);

    PiggyButtonView view;
    bool isOffered = false;
    /// A step of the introduction is up, with game time frozen.
    bool isExplaining = false;
};

}  // namespace economy
