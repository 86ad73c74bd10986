#pragma once

#include "core/config/feature_switches.h"
#include "core/service.h"

namespace core {

/// Sorts the player into segments by spending and keys, and holds the live switches of the game.
class PlayerClassifyController : public Service<PlayerClassifyController, LaterCopy::DestroysItself> {
public:
    /// Levels won and lost in this run.
    int winCount = 0;
    int loseCount = 0;
    /// Open restaurants and keys earned, as the home screen last counted them; -1 until then.
    int maxRes = -1;
    int maxKeyGranted = -1;

    CheckInternetConfigData checkInternetConfigData;
    PlayerClassifyData playerClassifyData;
    NewUpdateData newUpdateData;
    EventData eventData;
    PiggyBankData piggyBankData;
    LuckySpinData luckySpinData;
    BbqEventData bbqEventData;
    DiceEventData diceEventData;
    SpinEventData spinEventData;  ///< no key fills it, so its window is closed
    SalePackData salePackData;
    ReviewIOSData reviewIOSData;
    LevelBackNotMain levelBackNotMain;
    ShowButtonPause showButtonPause;
    ShowAppReview showAppReview;
    Event2Day event2Day;

    void LoadData();

    /// The payer segment: 0 to 2 for those who never paid, by keys; 3 for a small payer and 4 for a large one.
    int GetPlayerClassifyLevel() const;
    /// The pack segment: 0 and 1 by keys, 2 and 3 by spending.
    int GetPlayerClassifyLevelForPack() const;
    AdsSettings GetAdsSettings() const;
    AdsFullCondition GetAdsFullCondition() const;
    /// Recomputes the paying level and stores its label in the save.
    void UpdatePlayerClassifyLevel();
    /// 0 to 9.
    int PlayerclassifyLevel() const { return playerclassifyLevel; }

    /// A `Tier`; always normal in the first restaurant.
    int GetPlayerTier() const;
    void SaveGameResult(bool gameResult, bool isUseItem);
    bool CheckDIceEventAvailable() const;

private:
    int KeySegment() const;

    int playerclassifyLevel = 0;
};

}  // namespace core
