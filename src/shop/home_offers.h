#pragma once

namespace core {
class HomeScreen;
}

/// The shop's share of the home screen.
namespace shop {

/// The shop and the button of every offer.
void AddHomeFeatures(core::HomeScreen& home);

// The steps of the popup chains. Each opens its offer and returns true, or returns false when it is not due.

/// Right after a win is credited: the starter offer or the sale pack, when either has rested long enough.
bool ShowDuePack();

// After a win.
bool IntroduceStarterPack();
bool ShowFlashSale();
bool IntroduceSeasonalPack();
bool IntroduceDailyOffer();

// On arriving without a win.
bool RepeatStarterPack();
bool RepeatDailyOffer();
/// Notes each holiday under its own name in the home screen's list of popups shown.
bool RepeatSeasonalPack();

}  // namespace shop
