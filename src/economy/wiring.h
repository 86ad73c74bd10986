#pragma once

namespace core {
class HomeScreen;
}

namespace economy {

/// What lives for the whole run: the December record, the seller of energy inside levels, and what becomes of a VIP
/// payment that no button takes.
void AddEconomyServices();

/// The reward popup, the energy display and every button of this folder. Call it before the shop adds its button.
void AddHomeFeatures(core::HomeScreen& home);

}  // namespace economy
