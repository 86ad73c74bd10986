#pragma once

#include <functional>

/// What the offline stand-ins lay over the game, where a phone would show the ad network's own screens.
namespace services {

/// A short placeholder, during which game time stands still as it does behind a real ad. A rewarded one can be left
/// early, for nothing.
void ShowTestAd(bool isRewarded, std::function<void(bool finished)> onLeft);

void ShowTestConsentForm(std::function<void(bool agreed)> onAnswered);

}  // namespace services
