#pragma once

#include <optional>

#include "core/home_screen.h"
#include "menu/event_map/event_reward_intro_controller.h"
#include "menu/home/home_view.h"
#include "menu/progress.h"

namespace core {
class UIView;
}

namespace menu {

class ButtonRails;
class DetailPanelController;
class EventLevelSelectorController;
class LevelResultCollector;
class PopupChains;
class RestaurantCollection;
class SandwichPanelController;
class SettingPanelController;

/// The hub of the home screen. It builds the screen, runs its start-up, opens restaurants and zones, and hands what
/// the features ask of it to the counters, the result collection and the popup chains.
class MainMenuController : public engine::Component, public core::HomeScreen {
public:
    engine::Object& CameraCanvas() override { return *view.cameraCanvas; }
    engine::Object& OverlayCanvas() override { return *view.overlayCanvas; }
    engine::Object& ZoneCanvas() override { return *view.zoneCanvas; }
    engine::Object& AddButtonSlot(core::HomeSlot slot) override;
    void ArrangeButtons() override;
    engine::Object* IceCreamAnchor() override;

    void setIndexTab(int index) override { tabIndex = index; }
    void SetHideUI() override;
    void SetShowUI() override;
    void SetShowTutEvent2Day() override;
    void SetInputBlocked(bool blocked) override { engine::SetActive(view.goBlockEvent, blocked); }

    void ContinuePopupChain() override;
    void DisplayMenuPanel() override;
    void SetDisplayMenuSession() override;
    bool CanShowPopup(const std::string& name) const override;
    void AddPopupSessionShowed(const std::string& name) override;
    bool IsRewarding() const override;
    bool IsOpenEventPanel() const override { return isOpenEventPanel; }
    void SetOpenEventPanel(bool open) override { isOpenEventPanel = open; }

    void OnSelectRestaurant(int chapter, bool ignoreTime, int index) override;
    void OnOpenMaxResInZone(int indexPanel) override { OnSelectRestaurant(maxRes, false, indexPanel); }
    void OpenLastestRestaurant() override;
    void OnClickOpenEventLevelPanel(int chapter) override;
    void HideEventLevelPanel(int chapter) override;
    void ShowEventRewardIntro(int gold, int ruby, int unlimitedEnergyMinutes, int items) override;
    void ShowRateUs(engine::Object& parent, bool force) override;
    void OnHideAchivementNotification(bool active) override;

    void IncreaseCoin(engine::Vec2 spawnPos, int totalGold) override { counters->IncreaseCoin(spawnPos, totalGold); }
    void IncreaseGem(engine::Vec2 spawnPos, int totalGem) override { counters->IncreaseGem(spawnPos, totalGem); }
    void IncreaseItem(engine::Vec2 spawnPos) override;
    void IncreaseEvent(engine::Vec2 spawnPos, int count, const std::string& prop, engine::Object& icon) override;

    /// Collects the level's result after all, once the internet notice has let go.
    void ReloadMenu();
    void UnlockResAndCollectReward();
    void OnClickZoneBtn();
    void OnClickSwitchZone();
    void OnChooseZone(int zoneIndex);
    /// The back key.
    void OnHidePanel();
    /// Offers the login gift to a logged-in player who has not had it.
    void ShowClaimLoginFB();

    /// Opens the introduction that `ShowEventRewardIntro` left waiting for its turn; false when there is none.
    bool ShowWaitingEventIntro();

    int TabIndex() const { return tabIndex; }
    void SetRewarding(bool value) { isRewarding = value; }
    /// Opens the highest restaurant's level list, without counting as a tap.
    void ShowHighestRestaurant() { OnSelectRestaurant(maxRes, true, core::home_tab::LEVELS); }
    void RefreshKeyBanner();
    bool IsEventMapOpen() const;
    /// The cell of a feature's button, for props to fly to; null when it has none.
    engine::Object* FindButtonSlot(core::HomeSlot slot) const;
    /// The part of the screen between the buttons of its two sides.
    engine::Rect ClearArea() const;
    const HomeView& View() const { return view; }
    RestaurantCollection& Strip() const;
    DetailPanelController& DetailPanel() const;
    SandwichPanelController& SideMenu() const;
    SettingPanelController& Settings() const;

private:
    void OnCreate() override;
    void OnStart() override { Start(IEStart()); }
    void OnUpdate() override;

    void BuildPanels();
    void BindControls();
    engine::Sequence IEStart();
    void OfferUpdate();
    void SetPopupDailyTask();
    void HoldVideoButton();
    void BuildStrip();
    bool IsLeaving() const;
    bool IsIdle() const;
    EventLevelSelectorController* EventMap(int chapter) const;

    HomeView view;
    engine::Ref<ButtonRails> rails;
    engine::Ref<TopBarCounters> counters;
    engine::Ref<LevelResultCollector> collector;
    engine::Ref<PopupChains> chains;
    engine::Ref<RestaurantCollection> activeRestaurantCollection;
    engine::Ref<DetailPanelController> detailPanel;
    engine::Ref<SandwichPanelController> sandwichPanel;
    engine::Ref<SettingPanelController> settingPanel;
    engine::Ref<core::UIView> quitPanel;
    std::vector<engine::Ref<EventLevelSelectorController>> eventLevelSelectorControllers;

    std::optional<EventPreview> waitingEventIntro;
    TapGuard taps;
    int maxRes = 1;
    int tabIndex = core::home_tab::HOME;
    bool isRewarding = true;
    bool isOpenEventPanel = false;
    bool isHudHidden = false;
    float strandedSeconds = 0;
};

/// Makes that zone the home screen's and loads it.
void EnterZone(int zoneIndex);

}  // namespace menu
