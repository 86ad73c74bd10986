#pragma once

namespace events {

/// Something still running that has paid the raised energy cap. The end of anything else leaves the cap alone.
class EnergyCapHolder {
public:
    virtual ~EnergyCapHolder() = default;
    virtual bool HoldsEnergyCap() const = 0;
};

/// Takes back the raised energy cap when the event or pass that may have paid it ends. Each has a preference of its
/// own.
struct EnergyRevert {
    const char* key;

    void Arm() const;
    bool IsArmed() const;
    /// Lowers the cap, and the energy with it, once for each arming, unless an `EnergyCapHolder` holds it.
    void RunIfArmed() const;
};

}  // namespace events
