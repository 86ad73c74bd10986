#pragma once

#include "engine/object.h"

/// What upgrades and rewards ask of later folders. Each is implemented by a component on the home screen and found
/// with `engine::Find`; when there is none, the step is skipped.
namespace economy {

class MachineUpgradeController;

/// The orange-harvest event, which takes its turn after some popups.
class OrangeHarvest {
public:
    virtual ~OrangeHarvest() = default;

    virtual void OpenPackPanel() = 0;
    virtual bool CheckClaimRewardPreCountLevel() = 0;
};

/// The shop's free-ruby video, which shares its cooldown with the video reward track.
class ShopVideo {
public:
    virtual ~ShopVideo() = default;

    virtual void ResetTime() = 0;
};

/// Guides the player through the first two machine upgrades. The tab has selected the machine when it calls; the
/// back key is frozen for the bread machine, and the tutorial frees it.
class UpgradeTutor {
public:
    virtual ~UpgradeTutor() = default;

    virtual void ShowBreadMachineTutorial(MachineUpgradeController& tab, bool plateFollows) = 0;
    virtual void ShowPlateTutorial(MachineUpgradeController& tab) = 0;
};

}  // namespace economy
