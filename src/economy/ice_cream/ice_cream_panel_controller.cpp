/*
 * Runs the truck's window, where a batch is claimed or the truck upgraded. A refresh every second
 * redraws the whole window from the truck's rules, and both buttons refresh again after their
 * change so that it shows at once. The claim tutorial follows the opening and the upgrade tutorial
 * follows a claim, each guarded by a saved mark. Closing may lead on to the levels or to the
 * orange harvest.
 */
#include "economy/ice_cream/ice_cream_panel_controller.h"

#include "core/audio_controller.h"
#include "core/pref_keys.h"
#include "core/tool_helper.h"
#include "economy/coach_mark.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "economy/ice_cream/ice_cream_truck.h"
#include "economy/upgrades/upgrade_view.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "ui/kit.h"

namespace economy {

using namespace engine::literals;
using platform::Prefs;
namespace truck = ice_cream_truck;

namespace {

constexpr int CLAIM_TUTORIAL = 102001;
constexpr int UPGRADE_TUTORIAL = 102002;
constexpr const char* WAS_CLOSED_ONCE = "isFirstTut_ice";
/// Older saves noted the upgrade tutorial here.
constexpr const char* LEGACY_UPGRADE_TUTORIAL = "has_display_icecream_upgrade_tut";

constexpr float TUTORIAL_DELAY = 0.25f;
constexpr float UPGRADE_SHOW_SECONDS = 4;
constexpr float CLOSING_SECONDS = 0.3f;

// Drops the seconds: 13500 become "03h45'".
std::string WaitText(int seconds) {
    const engine::TimeSpan wait(seconds);
    return fmt::format("{:02}h{:02}'", wait.hours, wait.minutes);
}

}  // namespace

void IceCreamPanelController::OnCreate() {
    // Levels count from 0, so there is one more mark than the number of the top level.
    view = BuildIceCreamPanelView(GetObject(), truck::TOP_LEVEL + 1);
    view.btnClaim->onClick.Connect(*this, [this] { OnBtnClaimClick(); });
    view.btnUpgrade->onClick.Connect(*this, [this] { OnBtnUpgradeClick(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    EverySecond(*this, [this] { Refresh(); });
}

void IceCreamPanelController::OnShow() {
    Open();
    After(TUTORIAL_DELAY, [this] { ShowClaimTutorial(); });
}

void IceCreamPanelController::Refresh() {
    const truck::State state = truck::CurrentState();
    // The claim button and the countdown share one place, so exactly one of them is active. At
    // Full the countdown stays and carries the word for full, while the cone shows at both Ready
    // and Full.
    SetActive(view.btnClaim, state == truck::State::Ready);
    view.countdown->SetActive(state != truck::State::Ready);
    view.readyCone->SetActive(state != truck::State::Waiting);
    view.timeUpgrade->Set(state == truck::State::Full ? "Full"_tr : core::ToolHelper::GetTextTime(truck::CatchUp()));
    Onmaxlevel();
    SetTextIceCream();
    SetProgressMileStone();
}

void IceCreamPanelController::SetTextIceCream() {
    const truck::TruckLevel now = truck::Current();
    view.btnClaim->label->Set(fmt::format("{} {}", engine::Tr("common_claim"), now.batch));
    view.btnUpgrade->label->Set(now.upgradePrice);
    view.quatityIceCream->Set(fmt::format("{}/{}", truck::Owned(), now.cap));

    const bool isTop = truck::Level() == truck::TOP_LEVEL;
    // The tables end at the top level and At would throw beyond it, so there the present values
    // stand in for the next. They are not seen, as both columns then show the text for the
    // maximum.
    const truck::TruckLevel next = isTop ? now : truck::At(truck::Level() + 1);
    const auto show = [isTop](const IceCreamPanelView::Stat& stat, const std::string& from, const std::string& to) {
        stat.current->Set(isTop ? "ice_cream_max"_tr : from);
        stat.next->Set(isTop ? "ice_cream_max"_tr : to);
    };
    show(view.batch, std::to_string(now.batch), std::to_string(next.batch));
    show(view.cap, std::to_string(now.cap), std::to_string(next.cap));
    show(view.wait, WaitText(now.waitSeconds), WaitText(next.waitSeconds));
}

void IceCreamPanelController::Onmaxlevel() {
    const bool isTop = truck::Level() == truck::TOP_LEVEL;
    SetActive(view.btnUpgrade, !isTop);
    view.btnMax->SetActive(isTop);
}

void IceCreamPanelController::SetProgressMileStone() {
    view.truck->picture = TruckPicture(truck::Level());
    for (int level = 0; level <= truck::TOP_LEVEL; ++level) {
        // Marks up to the present level are lit and just the present one gets its large badge. At
        // level 2, marks 0, 1 and 2 are lit, and the large badge is on mark 2.
        view.progressBarElement[level]->SetActive(truck::Level() >= level);
        view.progressLevel[level]->SetActive(truck::Level() == level);
    }
}

void IceCreamPanelController::OnBtnClaimClick() {
    truck::Claim();
    core::PlaySfx("ice_cream");
    BurstOver(view.quatityIceCream->GetObject());
    Tweens().Punch(view.quatityIceCream->GetObject(), 0.4f);
    Refresh();
    // Comes after the refresh, so the upgrade button is up to date when the tutorial points at it.
    ShowUpgradeTutorial();
}

void IceCreamPanelController::OnBtnUpgradeClick() {
    // Upgrade also refuses at the top level, but the button is hidden there, so a refusal here
    // means too few rubies.
    if (!truck::Upgrade()) return OpenRubyShop();
    core::PlaySfx("fanfare");
    Refresh();
    ShowTruckUpgrade(GetObject(), truck::Level(), UPGRADE_SHOW_SECONDS);
}

void IceCreamPanelController::ShowClaimTutorial() {
    // The window may have been closed during the delay. That is tested first, because TakeTutorial
    // would use up a tutorial nobody saw.
    if (!IsOpen() || !TakeTutorial(CLAIM_TUTORIAL)) return;
    CoachMark::Show(GetObject(),
                    {"ice_cream_claim_tutorial", "ice_cream_claim_tutorial"_tr, view.btnClaim->GetObject()},
                    Guarded([this] {
                        platform::GetAnalytics().LogEvent("tut_icecream_claim");
                        OnBtnClaimClick();
                    }));
}

void IceCreamPanelController::ShowUpgradeTutorial() {
    // A player who claims before being shown how must not be handed a second batch by the tutorial.
    TakeTutorial(CLAIM_TUTORIAL);
    // The mark is taken before the old note is read, so a player with an older save gets it too
    // and is not asked again.
    if (!TakeTutorial(UPGRADE_TUTORIAL) || Prefs().GetInt(LEGACY_UPGRADE_TUTORIAL) == 1) return;
    // This handler just logs, whereas the claim tutorial's handler carries out the claim.
    CoachMark::Show(GetObject(),
                    {"ice_cream_upgrade_tutorial", "ice_cream_upgrade_tutorial"_tr, view.btnUpgrade->GetObject(), true},
                    [] { platform::GetAnalytics().LogEvent("tut_icecream_upgrade"); });
}

void IceCreamPanelController::OnHide() {
    // A refused close stops here, so the steps below follow only a close that was accepted.
    if (!Close(CLOSING_SECONDS)) return;
    // The first close ever goes to the levels and leaves the harvest's flag alone. If that flag is
    // set, the harvest gets its turn at a later close.
    if (Prefs().GetInt(WAS_CLOSED_ONCE) == 0) {
        Prefs().SetInt(WAS_CLOSED_ONCE, 1);
        Home().OnOpenMaxResInZone(core::home_tab::LEVELS);
    } else if (Prefs().GetInt(core::pref::IS_ICE_TUT) == 1) {
        Prefs().SetInt(core::pref::IS_ICE_TUT, 0);
        GiveOrangeHarvestItsTurn();
    }
}

}  // namespace economy
