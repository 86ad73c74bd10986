/*
 * Runs the energy display and pays out regenerated energy. On each tick the unlimited time is
 * counted down, waiting points are credited and the display is redrawn, in that order, so that
 * Show reads values that are already up to date. The saved record holds the real amount, while
 * currentEnergy remembers the amount last accounted for here. PlayIncreaseEnergyEffect compares
 * the two to know how many icons to fly. PlayUnlimitedEnergyEffect stops the ticker for the length
 * of its flight and starts it again on landing.
 */
#include "economy/energy/energy_controller.h"

#include "core/data/data_controller.h"
#include "economy/countdown.h"
#include "economy/energy/energy_panel_controller.h"
#include "economy/home_access.h"
#include "economy/rewards/icon_flight.h"
#include "engine/engine.h"

namespace economy {

using namespace engine;
using core::Data;

namespace {

constexpr const char* ENERGY_ICON = "icons/energy";
constexpr const char* UNLIMITED_ICON = "icons/energy_unlimited";

std::string MinutesAndSeconds(int seconds) {
    // Minutes don't roll over into hours: 5400 seconds read "90:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

bool IsFull() {
    return Data().Energy() >= Data().MaxEnergy();
}

}  // namespace

void EnergyController::OnCreate() {
    view = BuildEnergyView(GetObject());
    view.buyEnergyBtn->onClick.Connect(*this, [this] { OpenBuyEnergyPanel(); });
    view.energyBtn->onClick.Connect(*this, [this] {
        Tweens().Punch(view.energyIcon->GetObject());
        // The icon reacts to a tap in any case, but the panel opens only if energy is below the
        // cap and not unlimited.
        if (!IsFull() && !Data().IsUnlimitedEnergy()) OpenBuyEnergyPanel();
    });
}

void EnergyController::OnStart() {
    // Energy already owned counts as shown, so the first effect flies icons just for points gained
    // later.
    currentEnergy = Data().Energy();
    StartTicking();
}

void EnergyController::StartTicking() {
    ticker.Kill();
    ticker = EverySecond(*this, [this] { Tick(); });
}

void EnergyController::Tick() {
    const Countdown unlimited = Countdown{Data().UnlimitedEnergyDuration(), Data().UnlimitedEnergyTimeStamp()}.At(
        UtcSeconds(), ClockBack::CostsNothing);
    // The rest and its stamp belong together: the next tick measures from this pair.
    Data().SetUnlimitedEnergyDuration(unlimited.seconds);
    Data().SetUnlimitedEnergyTimeStamp(unlimited.stamp);
    Regenerate();
    Show();
}

/// The stamp moves on by one period for each point credited, so no period pays twice and none is lost.
void EnergyController::Regenerate() {
    // With 4000 seconds waited, two points are due: the stamp moves on by 3600 and the other 400
    // count toward the third. A stamp more than one period ahead of the clock is pulled back to
    // now, or the player would have to wait out the whole lead.
    const double waited = UtcSeconds() - Data().EnergyTimeStamp();
    if (waited < -ENERGY_REPLENISH_TIME) Data().SetEnergyTimeStamp(UtcSeconds());
    if (waited < ENERGY_REPLENISH_TIME) return;

    const double periods = std::floor(waited / ENERGY_REPLENISH_TIME);
    Data().SetEnergyTimeStamp(Data().EnergyTimeStamp() + periods * ENERGY_REPLENISH_TIME);
    // The limit is applied before the cast, so a very long absence can't overflow the int.
    Data().SetEnergy(Data().Energy() + int(std::min<double>(periods, Data().MaxEnergy())));
    currentEnergy = Data().Energy();
}

void EnergyController::Show() {
    const int unlimitedSeconds = Data().UnlimitedEnergyDuration();
    const bool isUnlimited = unlimitedSeconds > 0;
    view.energyIcon->picture = isUnlimited ? UNLIMITED_ICON : ENERGY_ICON;
    view.energyCount->Set(Data().Energy());
    // Hides the whole badge, not just the number in it.
    view.energyCount->GetObject().Parent()->SetActive(!isUnlimited);
    SetActive(view.buyEnergyBtn, Data().Energy() == 0 && !isUnlimited);

    if (isUnlimited) {
        view.timeCountDown->Set(MinutesAndSeconds(unlimitedSeconds));
    } else if (IsFull()) {
        view.timeCountDown->Set("energy_full"_tr);
    } else {
        // After 400 seconds this gives 1400, shown as "23:20". A stamp slightly ahead of the clock
        // makes the rest longer than one period, hence the upper bound of two.
        const double toNextPoint = ENERGY_REPLENISH_TIME - (UtcSeconds() - Data().EnergyTimeStamp());
        view.timeCountDown->Set(MinutesAndSeconds(int(std::clamp(toNextPoint, 0., 2. * ENERGY_REPLENISH_TIME))));
    }
}

void EnergyController::OpenBuyEnergyPanel() {
    EnergyPanelController::Spawn(Home().CameraCanvas(), Guarded([this] { PlayIncreaseEnergyEffect(); }));
    MarkPopupShown();
}

void EnergyController::SetTextEnergyCount() {
    currentEnergy = Data().Energy();
    Show();
}

void EnergyController::PlayIncreaseEnergyEffect() {
    // Must run before SetTextEnergyCount, which overwrites currentEnergy. Going from 2 to 5 flies
    // three icons; an unchanged or lower amount flies none.
    for (int point = currentEnergy; point < Data().Energy(); ++point) {
        FlyIcon(Home().OverlayCanvas(), ENERGY_ICON, view.energyIcon->GetObject());
    }
    SetTextEnergyCount();
}

void EnergyController::PlayUnlimitedEnergyEffect(Object* parent) {
    constexpr float LEG_SECONDS = 0.5f, SCATTER = 1.5f * UNIT;
    // Without this, a tick would show the unlimited time before the icon has landed.
    ticker.Kill();
    SetActive(view.buyEnergyBtn, false);

    const Ref<Object> icon = SpawnFlyingIcon(parent ? *parent : Home().OverlayCanvas(), UNLIMITED_ICON);
    const Vec2 aside =
        icon->WorldPosition() + Vec2{Random().Range(-SCATTER, SCATTER), Random().Range(-SCATTER, SCATTER)};
    // The target's position is read anew at each step, so the icon still lands on it if the
    // display moves.
    const auto approach = [this, icon, aside](float t) {
        if (icon) icon->SetWorldPosition(Lerp(aside, view.energyIcon->GetObject().WorldPosition(), t));
    };
    Tweens().MoveWorld(*icon, aside, LEG_SECONDS).Eased(Ease::OutQuint);
    // The delay equals the first leg, so the second starts where that one ends; the flight takes
    // one second in all.
    Tweens().Value(0, 1, LEG_SECONDS, approach).Delayed(LEG_SECONDS).Eased(Ease::InQuad).OnComplete([this, icon] {
        if (icon) icon->Destroy();
        Tweens().Punch(view.energyIcon->GetObject());
        StartTicking();
    });
}

}  // namespace economy
