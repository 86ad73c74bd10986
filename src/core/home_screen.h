#pragma once

#include <string>

#include "engine/object.h"

namespace core {

/// What the home screen shows, as `HomeScreen::setIndexTab` records it.
namespace home_tab {
inline constexpr int HOME = 0;
inline constexpr int LEVELS = 1;
inline constexpr int INGREDIENTS = 2;
inline constexpr int MACHINES = 3;
inline constexpr int POPUP = 5;
}  // namespace home_tab

/// The places of the home screen's buttons, in the order in which they stand along each edge.
enum class HomeSlot {
    // The top bar. This one is `ENERGY_SLOT_SIZE`.
    Energy,
    // The side menu.
    DailyReward,
    // The left edge: offers.
    StarterPack,
    DailyOffer,
    SalePack,
    FlashSale,
    SeasonalPack,
    BarbecuePack,
    // The right edge: events.
    SuperChef,
    DiceEvent,
    OrangeHarvest,
    CollectHeart,
    CollectPuzzle,
    EventPass,
    ChristmasNight,
    EasterPass,
    BarbecueEvent,
    ItalyEvent,
    // The bottom edge: what is always there.
    Shop,
    Tasks,
    Quests,
    WatchAds,
    PiggyBank,
    LuckySpin,
    IceCreamTruck,
    DecemberCalendar,
    Subscription,
};

/// The room that a button has, caption and countdown included.
inline constexpr engine::Vec2 HOME_SLOT_SIZE{150, 150};
inline constexpr engine::Vec2 ENERGY_SLOT_SIZE{340, 84};

/// The home screen, as the features that live on it see it. It exists only while "MainMenu" is loaded: reach it with
/// `engine::Find<core::HomeScreen>()`, and do nothing when there is none.
class HomeScreen {
public:
    virtual ~HomeScreen() = default;

    /// The parent of offer panels, event panels and most popups.
    virtual engine::Object& CameraCanvas() = 0;
    /// Above the camera canvas.
    virtual engine::Object& OverlayCanvas() = 0;
    /// The restaurants of the zone, below the HUD.
    virtual engine::Object& ZoneCanvas() = 0;

    /// Makes an empty cell for a feature to build its button in; every call makes another. Cells slide away with the
    /// HUD. A cell takes up room only while one of its children is active, so hide the button, never the cell.
    virtual engine::Object& AddButtonSlot(HomeSlot slot) = 0;
    /// Cells close ranks once a frame; call this to read the place of a button that was shown a moment ago.
    virtual void ArrangeButtons() = 0;
    /// A 300 x 220 place for the ice-cream truck among the restaurants; null during the screen's first 0.1 s.
    virtual engine::Object* IceCreamAnchor() = 0;

    /// Takes a `home_tab`.
    virtual void setIndexTab(int index) = 0;
    virtual void SetHideUI() = 0;
    /// Also ends the session popups for this run, and starts the pending daily-task toasts.
    virtual void SetShowUI() = 0;
    virtual void SetShowTutEvent2Day() = 0;
    /// Shows or hides the sheet that swallows every tap until the first key box has been introduced.
    virtual void SetInputBlocked(bool blocked) = 0;

    /// For a popup that closes: goes on with `DisplayMenuPanel` after a won level, else with `SetDisplayMenuSession`.
    virtual void ContinuePopupChain() = 0;
    /// The next step of the chain that follows a won level.
    virtual void DisplayMenuPanel() = 0;
    /// The next step of the chain that greets the player.
    virtual void SetDisplayMenuSession() = 0;
    virtual bool CanShowPopup(const std::string& name) const = 0;
    virtual void AddPopupSessionShowed(const std::string& name) = 0;
    /// While true, a result is being collected or a chain is deciding, and taps on restaurants are ignored.
    virtual bool IsRewarding() const = 0;
    /// While true, the chains do not open the level list by themselves.
    virtual bool IsOpenEventPanel() const = 0;
    virtual void SetOpenEventPanel(bool open) = 0;

    /// `index` is a `home_tab`. Unless `ignoreTime`, it counts as a tap: debounced, and dropped while rewarding.
    virtual void OnSelectRestaurant(int chapter, bool ignoreTime, int index) = 0;
    virtual void OnOpenMaxResInZone(int indexPanel) = 0;
    virtual void OpenLastestRestaurant() = 0;
    /// The level map of event restaurant 51 or 52.
    virtual void OnClickOpenEventLevelPanel(int chapter) = 0;
    virtual void HideEventLevelPanel(int chapter) = 0;
    /// The popup that introduces the barbecue event with its first reward.
    virtual void ShowEventRewardIntro(int gold, int ruby, int unlimitedEnergyMinutes, int items) = 0;
    /// Unless forced, it stays shut for a player who already gave five stars.
    virtual void ShowRateUs(engine::Object& parent, bool force) = 0;
    virtual void OnHideAchivementNotification(bool active) = 0;

    /// Props that fly from a world point to the top bar. They only show: the caller changes the balance.
    virtual void IncreaseCoin(engine::Vec2 spawnPos, int totalGold) = 0;
    virtual void IncreaseGem(engine::Vec2 spawnPos, int totalGem) = 0;
    virtual void IncreaseItem(engine::Vec2 spawnPos) = 0;
    /// `count` copies of the picture `prop` fly to `icon`.
    virtual void IncreaseEvent(engine::Vec2 spawnPos, int count, const std::string& prop, engine::Object& icon) = 0;
};

}  // namespace core
