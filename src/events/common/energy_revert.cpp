/*
 * Brings the energy cap back to its default when whatever may have raised it is over. The
 * preference holds 1 once armed and 2 once run, so further runs do nothing until the next `Arm`.
 */
#include "events/common/energy_revert.h"

#include "core/data/data_controller.h"
#include "core/item_type.h"
#include "core/pref_keys.h"
#include "economy/energy/energy_controller.h"
#include "platform/preferences.h"

namespace events {

using core::Data;
using platform::Prefs;

namespace {

constexpr int REVERT_ARMED = 1, REVERTED = 2;

}  // namespace

void EnergyRevert::Arm() const {
    Prefs().SetInt(key, REVERT_ARMED);
}

bool EnergyRevert::IsArmed() const {
    return Prefs().GetInt(key) == REVERT_ARMED;
}

void EnergyRevert::RunIfArmed() const {
    if (!IsArmed()) return;
    Prefs().SetInt(key, REVERTED);
    // The arming is already used up here, so a holder that keeps the cap also ends this revert.
    if (std::ranges::any_of(engine::FindAll<EnergyCapHolder>(), &EnergyCapHolder::HoldsEnergyCap)) return;
    Prefs().SetInt(core::pref::MAX_ENERGY, core::DEFAULT_MAX_ENERGY);
    if (Data().Energy() > core::DEFAULT_MAX_ENERGY) Data().SetEnergy(core::DEFAULT_MAX_ENERGY);
    if (auto* energy = economy::EnergyController::TryInstance()) energy->SetTextEnergyCount();
    Data().SaveData(true);
}

}  // namespace events
