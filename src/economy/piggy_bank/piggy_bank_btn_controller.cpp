/*
 * Shows the piggy on the home screen and leads the player into its window. SetupData brings the
 * button in line with the record and leaves isOffered behind, on which the tutorial check relies.
 * The introduction is a coroutine of three steps; each passes through IEExplain, which stops game
 * time and waits until the coach mark's callback clears isExplaining.
 */
#include "economy/piggy_bank/piggy_bank_btn_controller.h"

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "economy/home_access.h"
#include "economy/piggy_bank/full_piggy_bank_panel_controller.h"
#include "economy/piggy_bank/piggy_bank.h"
#include "economy/piggy_bank/piggy_bank_panel_controller.h"
#include "platform/preferences.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;
using core::Data;

namespace {

const core::PiggySetting& Setting() {
    return core::PlayerClassifyController::Instance().piggyBankData.piggybank;
}

}  // namespace

void PiggyBankBtnController::OnCreate() {
    view = BuildPiggyButtonView(GetObject());
    view.piggyBankBtn->onClick.Connect(*this, [this] { OnClickPiggybankBtn(); });
    // Hidden first, because SetupData is skipped when the setting is off and nothing else here
    // would hide the button.
    SetActiveIcon(false);
    if (Setting().piggyactive) SetupData();
}

void PiggyBankBtnController::OnDestroy() {
    // A step cut short never reaches its own last line, and the rest of the game would stay frozen
    // at scale 0.
    if (isExplaining) Time().scale = 1;
}

void PiggyBankBtnController::SetupData() {
    // Must come first: it may empty the piggy, and everything below reads the rubies.
    piggy_bank::UpdatePeriod();
    isOffered = Setting().IsUnlockLevel() && Data().PbRuby() > 0;
    // A full piggy whose time has run out is hidden although isOffered stays true; one that is
    // only partly filled remains visible.
    SetActiveIcon(isOffered && !(Data().IsFullPB() && Data().PbTimeDuration() <= 0));
    view.progressImg->SetFill(piggy_bank::Fill());
    view.notify->SetActive(isOffered && piggy_bank::CanBuy());
    view.caption->Set(Data().IsFullPB() ? "Full"_tr : "piggy_button"_tr);
}

// The test itself sets the mark, so a caller that gets true has to show the panel: the next call
// returns false until a new period clears the mark.
bool PiggyBankBtnController::CanShowFullPiggyPanel() {
    if (platform::Prefs().GetInt(piggy_bank::FULL_SHOWN_KEY) != 0 || !Data().IsFullPB()) return false;
    platform::Prefs().SetInt(piggy_bank::FULL_SHOWN_KEY, 1);
    return true;
}

void PiggyBankBtnController::ShowFullPiggyPanel() {
    auto& show = ui::AddPanel<FullPiggyBankPanelController>(Home().CameraCanvas(), "full_piggy");
    show.Init(GetObject(), Guarded([this] { OnClickPiggybankBtn(); }));
    MarkPopupShown();
}

PiggyBankPanelController& PiggyBankBtnController::OpenWindow(bool forceOpen) {
    auto& window = ui::AddPanel<PiggyBankPanelController>(Home().CameraCanvas(), "piggy_panel", forceOpen);
    MarkPopupShown();
    return window;
}

bool PiggyBankBtnController::CanShowTutorial() const {
    // Uses the answer of the last SetupData, and is false before the first.
    return isOffered && !IsTutorialDone(INTRODUCTION);
}

void PiggyBankBtnController::ShowIntroTutorial() {
    Start(IEIntroduce());
}

Sequence PiggyBankBtnController::IEIntroduce() {
    constexpr double PAUSE = 0.2;
    CoachMark::Content step{"piggy_intro_1", "piggy_intro_1"_tr, nullptr, true, "icons/piggy"};
    Sequence meet = IEExplain(step);
    co_await meet;
    co_await Seconds(PAUSE);

    step = {"piggy_intro_2", "piggy_intro_2"_tr, view.piggyBankBtn->GetObject()};
    Sequence find = IEExplain(step);
    co_await find;
    co_await Seconds(PAUSE);

    // The window has to be open before this step is shown, because the step points at its storage
    // bar. It is opened unforced, so that closing it continues the home screen's popups.
    step = {"piggy_intro_3", "piggy_intro_3"_tr, OpenWindow(false).StorageBar(), true};
    co_await Seconds(PAUSE);
    Sequence fill = IEExplain(step);
    co_await fill;
    SetupData();
}

Sequence PiggyBankBtnController::IEExplain(CoachMark::Content content) {
    // Raised before the mark is shown: if it were set afterwards, a callback that came at once
    // would be overwritten and the wait below would not end.
    isExplaining = true;
    Time().scale = 0;
    CoachMark::Show(Home().OverlayCanvas(), content, Guarded([this] { isExplaining = false; }));
    co_await Until([this] { return !isExplaining; });
    Time().scale = 1;
}

}  // namespace economy
