/*
 * Builds the home screen and gets its popups going. OnCreate makes the view, the buttons and the
 * panels; IEStart follows a moment later with the stored progress, the restaurant strip and the
 * collection of the last level's result. ContinuePopupChain then picks a popup chain by whether a
 * won level is waiting. Taps on restaurants are refused while IsRewarding holds. Data() and the
 * preferences carry the chapter, the won level and the zone from one scene to the next.
 */
#include "menu/home/main_menu_controller.h"

#include "core/account/database_controller.h"
#include "core/audio_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/effects/hud_parts.h"
#include "core/pref_keys.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "core/shop_access.h"
#include "core/ui_controller.h"
#include "core/zones.h"
#include "engine/engine.h"
#include "guidance/tasks/task_and_achievement_manager.h"
#include "level/panels/quit_panel_controller.h"
#include "menu/account/login_panel_controller.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/event_map/event_level_selector_controller.h"
#include "menu/home/button_rails.h"
#include "menu/home/home_features.h"
#include "menu/home/level_result_collector.h"
#include "menu/home/popup_chains.h"
#include "menu/notices/notices.h"
#include "menu/settings/rate_us_controller.h"
#include "menu/settings/sandwich_panel_controller.h"
#include "menu/settings/setting_panel_controller.h"
#include "menu/strip/restaurant_collection.h"
#include "menu/strip/restaurant_unlock_panel.h"
#include "menu/zones/zone_unlock_panel_controller.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"

namespace menu {

using namespace engine;
using core::Data;
using core::HomeSlot;
using platform::Prefs;
namespace home_tab = core::home_tab;

namespace {

constexpr const char* FIRSRT_RUN_TIMESTAMP_HASH = "first_run_timestamp";
constexpr double TAP_QUIET_SECONDS = 0.5;
constexpr float LOCKED_PANEL_DELAY = 0.25f;
constexpr float VIDEO_BUTTON_DELAY = 2;
constexpr float STRANDED_HUD_SECONDS = 1;

/// The last restaurant when all are open.
int FirstLockedRestaurant() {
    // Restaurant 1 is not tested. With 2 and 3 open and 4 locked the result is 4; with all of five
    // open the loop stops at 5, as there is no 6. The result can therefore be an open restaurant,
    // and callers test it again where that matters.
    int id = 2;
    while (Data().IsRestaurantUnlocked(id) && Data().GetRestaurantById(id + 1)) ++id;
    return id;
}

bool MustWaitForInternet() {
    const auto& rule = core::PlayerClassifyController::Instance().checkInternetConfigData;
    return rule.isCheck && !platform::GetDevice().IsOnline() && rule.IsUnlockLevel();
}

void OpenShop(int tab) {
    if (auto* shop = Find<core::ShopAccess>()) shop->OpenShopPanel(tab);
}

}  // namespace

// Clearing the chapter makes BuildStrip centre on the highest restaurant, and clearing the won
// level sends the next popup run to the session chain. All of it must be set before leaving, since
// the new home screen reads it as it starts.
void EnterZone(int zoneIndex) {
    Data().currentChapter = 0;
    Levels().lastestPassedLevel = nullptr;
    Prefs().SetInt(core::pref::ZONE_INDEX, zoneIndex);
    LeaveFor(core::scene::MAIN_MENU);
}

// The order matters. The rails hang under the view's HUD, the side menu is raised after them to
// stay on top, BuildPanels needs the counters, and the features come last because AddButtonSlot
// uses both the rails and the side panel.
void MainMenuController::OnCreate() {
    Time().scale = 1;
    auto& stack = core::UIController::Instance();
    // PopupChains::BeginRun can switch the back key off on this shared controller, so a new home
    // screen clears the stack and switches it on again.
    stack.ClearStack();
    stack.CanBack = true;

    view = BuildHomeView();
    rails = view.hud->AddChild("rails").FillParent().Add<ButtonRails>();
    view.sideMenu->BringToFront();
    counters = view.flights->Add<TopBarCounters>(view.gold, view.ruby);
    collector = GetObject().Add<LevelResultCollector>(*this);
    chains = GetObject().Add<PopupChains>(*this);
    BuildPanels();
    BindControls();
    AddHomeFeatures(*this);
}

void MainMenuController::BuildPanels() {
    detailPanel = DetailPanelController::Create(*this);
    counters->MirrorGoldIn(detailPanel->GoldText());
    // EventMap finds a map by its distance from the first event chapter, so the maps must be
    // pushed in chapter order without gaps.
    for (const int chapter : {BARBECUE_CHAPTER, ITALY_CHAPTER})
        eventLevelSelectorControllers.push_back(EventLevelSelectorController::Create(CameraCanvas(), chapter));
    quitPanel = ui::AddPanel<level::QuitPanelController>(OverlayCanvas(), "quit_panel");
    settingPanel = SettingPanelController::Create(CameraCanvas());
    sandwichPanel = view.sideMenu->Add<SandwichPanelController>(*settingPanel);
}

void MainMenuController::BindControls() {
    GetInput().HandleBack(*this, [this] { OnHidePanel(); });
    view.zoneBtn->onClick.Connect(*this, [this] { OnClickZoneBtn(); });
    view.goldBtn->onClick.Connect(*this, [] { OpenShop(core::shop_tab::PACKAGES); });
    view.rubyBtn->onClick.Connect(*this, [] { OpenShop(core::shop_tab::RUBIES); });
}

// Runs as a coroutine. Until BuildStrip has run there is no strip, so Strip() must not be called
// and IceCreamAnchor() gives null.
Sequence MainMenuController::IEStart() {
    co_await Seconds(0.1);
    auto& segments = core::PlayerClassifyController::Instance();
    segments.maxRes = maxRes = Data().GetHighestRes();
    segments.maxKeyGranted = Data().GetTotalKeyGranted();
    Data().TrackDailyPlay();
    HoldVideoButton();
    core::AudioController::Instance().PlayMusic("menu");
    collector->RestoreKeptWin();
    BuildStrip();
    if (!Prefs().HasKey(FIRSRT_RUN_TIMESTAMP_HASH))
        Prefs().SetFloat(FIRSRT_RUN_TIMESTAMP_HASH, float(platform::UtcNow().SecondsSince2000()));

    // Offline, the result stays uncollected until the notice lets go. Its callback then takes the
    // same two steps as the other branch, the update offer and the collection.
    if (MustWaitForInternet()) {
        // Above whatever an event opens as the screen loads. The update prompt waits: over the notice, it would hide
        // what the back key retries.
        InternetChecked::Spawn(OverlayCanvas(), Guarded([this] {
                                   OfferUpdate();
                                   ReloadMenu();
                               }));
        tabIndex = home_tab::POPUP;
    } else {
        OfferUpdate();
        collector->CollectLevelRewards();
    }
}

void MainMenuController::OfferUpdate() {
    const auto& update = core::PlayerClassifyController::Instance().newUpdateData;
    if (Data().CheckVersion() && update.show) UpdateVersionPanel::Spawn(OverlayCanvas(), update.obligatory);
}

void MainMenuController::HoldVideoButton() {
    Object* slot = FindButtonSlot(HomeSlot::WatchAds);
    if (!slot) return;
    slot->interactable = false;
    After(VIDEO_BUTTON_DELAY, [slot = Ref<Object>(slot)] { slot->interactable = true; });
}

void MainMenuController::BuildStrip() {
    const int firstLocked = FirstLockedRestaurant();
    int zone = Prefs().GetInt(core::pref::ZONE_INDEX, core::NO_ZONE);
    // Without a valid stored zone, the zone of the first locked restaurant is chosen and saved, so
    // that OnClickSwitchZone and the next start read the same one.
    if (!core::IsZone(zone)) {
        zone = core::ZoneOf(firstLocked);
        Prefs().SetInt(core::pref::ZONE_INDEX, zone);
    }

    activeRestaurantCollection = ZoneCanvas().AddChild("strip").FillParent().Add<RestaurantCollection>(*this, zone);
    Strip().InitiateResBtns();
    // The last chapter opened wins over the highest restaurant: with chapter 3 and a highest of 7
    // the strip centres on 3, with chapter 0 on 7. The train zone is not centred here.
    if (zone != core::TRAIN_ZONE) Strip().CentreOn(Data().currentChapter > 0 ? Data().currentChapter : maxRes);
    RefreshKeyBanner();
}

void MainMenuController::RefreshKeyBanner() {
    const int id = FirstLockedRestaurant();
    const auto* restaurant = Data().GetRestaurantById(id);
    // Tested again because, with everything unlocked, the id is that of an open restaurant, which
    // needs no banner. With 12 keys granted and 20 required the text is 12/20.
    if (restaurant && !Data().IsRestaurantUnlocked(id)) {
        Strip().ShowKeyBanner(id, fmt::format("{}/{}", Data().GetTotalKeyGranted(), restaurant->keyRequired));
    } else {
        Strip().HideKeyBanner();
    }
}

void MainMenuController::OnUpdate() {
    // Not every popup brings the HUD back as it closes, and without it the player has nowhere to go.
    strandedSeconds = isHudHidden && IsIdle() ? strandedSeconds + Time().realDelta : 0;
    // Real time is counted, so the time scale does not matter. SetShowUI clears isHudHidden, which
    // puts the count back to zero on the next update.
    if (strandedSeconds > STRANDED_HUD_SECONDS) SetShowUI();
}

bool MainMenuController::IsIdle() const {
    return !IsRewarding() && !Find<ui::Panel>();
}

bool MainMenuController::IsLeaving() const {
    return core::SceneController::Instance().IsLoading();
}

// The flag starts as true and is released by the popup chains and some of their steps, so taps are
// refused until the start-up popups have had their turn. The collector adds the time in which a
// restaurant is being completed.
bool MainMenuController::IsRewarding() const {
    return isRewarding || collector->IsCompletingRestaurant();
}

void MainMenuController::OnHidePanel() {
    auto& stack = core::UIController::Instance();
    log::Info("Stack Lenght :{}", stack.StackLenght());
    if (IsLeaving() || view.goBlockEvent->IsActive()) return;
    stack.Back([this] { quitPanel->OnShow(); });
}

// ---- The HUD

Object& MainMenuController::AddButtonSlot(HomeSlot slot) {
    // Energy and the daily reward live outside the rails. FindButtonSlot searches the rails alone,
    // so it is no way to reach these two.
    if (slot == HomeSlot::Energy) return view.energySlot->AddChild("slot", {}, core::ENERGY_SLOT_SIZE);
    if (slot == HomeSlot::DailyReward) return sandwichPanel->AddDailyRewardSlot();
    return rails->AddCell(slot);
}

Object* MainMenuController::FindButtonSlot(HomeSlot slot) const {
    return rails->FindCell(slot);
}

Rect MainMenuController::ClearArea() const {
    return rails->ClearArea();
}

void MainMenuController::ArrangeButtons() {
    rails->Arrange();
}

Object* MainMenuController::IceCreamAnchor() {
    return activeRestaurantCollection ? &Strip().IceCreamAnchor() : nullptr;
}

// The flag also starts the watch in OnUpdate: with no panel open and no reward running, the HUD
// returns by itself after about a second.
void MainMenuController::SetHideUI() {
    isHudHidden = true;
    sandwichPanel->CloseMenu();
    for (auto* element : view.hud->GetAllInChildren<core::AnimHideUI>()) element->SetMoveToTaget();
}

// More than an animation: it ends the session popups too, so a later SetDisplayMenuSession does no
// more than call this again.
void MainMenuController::SetShowUI() {
    isHudHidden = false;
    for (auto* element : view.hud->GetAllInChildren<core::AnimHideUI>()) element->SetMoveBackOrigin();
    EndSessionPopups();
    SetPopupDailyTask();
}

void MainMenuController::SetPopupDailyTask() {
    auto* tasks = guidance::TaskAndAchievementManager::TryInstance();
    if (!tasks) return;
    tasks->RefreshButton();  // a win is credited after the button is made
    if (Data().GetTempDailyTaskProgress().empty()) return;
    log::Info("SetPopupDailyTask");
    tasks->OnSpawnDailyTaskProgress();
}

void MainMenuController::SetShowTutEvent2Day() {
    After(0.2f, [this] { SetShowUI(); });
}

void MainMenuController::OnHideAchivementNotification(bool active) {
    sandwichPanel->OnHideAchivementNotification(active);
}

void MainMenuController::IncreaseItem(Vec2 spawnPos) {
    if (Object* shopIcon = FindButtonSlot(HomeSlot::Shop)) counters->IncreaseItem(spawnPos, *shopIcon);
}

void MainMenuController::IncreaseEvent(Vec2 spawnPos, int count, const std::string& prop, Object& icon) {
    counters->IncreaseEvent(spawnPos, count, prop, icon);
}

// ---- Results and popups

void MainMenuController::ReloadMenu() {
    collector->CollectLevelRewards();
}

void MainMenuController::UnlockResAndCollectReward() {
    collector->UnlockResAndCollectReward();
}

void MainMenuController::ContinuePopupChain() {
    // A won level leads to the after-win chain; without one, as after EnterZone, the session chain
    // gets its turn.
    Levels().lastestPassedLevel ? DisplayMenuPanel() : SetDisplayMenuSession();
}

void MainMenuController::DisplayMenuPanel() {
    chains->DisplayMenuPanel();
}

void MainMenuController::SetDisplayMenuSession() {
    chains->SetDisplayMenuSession();
}

bool MainMenuController::CanShowPopup(const std::string& name) const {
    return chains->CanShowPopup(name);
}

void MainMenuController::AddPopupSessionShowed(const std::string& name) {
    chains->AddPopupSessionShowed(name);
}

void MainMenuController::ShowRateUs(engine::Object& parent, bool force) {
    RateUsController::Spawn(parent, force);
}

void MainMenuController::ShowClaimLoginFB() {
    const bool isDue = core::GetLoginType() == core::LoginType::LoggedIn &&
                       Data().GetGameData().hasClaimLoginReward == 0 && gate::FIRST_BOX.IsPassed();
    if (!isDue) return;
    LoginPanelController::Spawn(OverlayCanvas(), LoginPanelController::Variant::Reward);
    tabIndex = home_tab::POPUP;
}

// ---- Restaurants, zones and event maps

void MainMenuController::OnSelectRestaurant(int chapter, bool ignoreTime, int index) {
    // The popup chains open a level list while IsRewarding is still true, so ignoreTime has to
    // pass both checks and not only the one on time.
    if (!ignoreTime && (!taps.Accept(TAP_QUIET_SECONDS) || IsRewarding())) return;
    if (!Data().IsRestaurantUnlocked(chapter)) {
        After(LOCKED_PANEL_DELAY, [this, chapter] {
            RestaurantUnlockPanel::Spawn(OverlayCanvas(), chapter);
            taps = {};  // however quickly its Find is tapped, that is no double tap
        });
        return;
    }
    Prefs().SetInt(CURRENT_CAR_KEY, std::min(chapter, core::ZONES[core::TRAIN_ZONE].lastRestaurant));
    // The panel is given an index and no chapter, so the chapter is set before it opens.
    Data().currentChapter = chapter;
    tabIndex = home_tab::LEVELS;
    detailPanel->OpenDetailPanel(index);
}

void MainMenuController::OpenLastestRestaurant() {
    const int id = FirstLockedRestaurant();
    // If 4 is the first locked restaurant, 3 is opened; if all are open, the id itself is. This
    // counts as a tap, so it is refused while rewards run.
    OnSelectRestaurant(Data().IsRestaurantUnlocked(id) ? id : id - 1, false, home_tab::LEVELS);
}

void MainMenuController::OnClickZoneBtn() {
    if (!IsRewarding() && !IsLeaving()) LeaveFor(core::scene::ZONES);
}

void MainMenuController::OnClickSwitchZone() {
    if (IsRewarding()) return;
    tabIndex = home_tab::POPUP;
    const ZoneOffer offer =
        OfferFor(Prefs().GetInt(core::pref::ZONE_INDEX, core::NO_ZONE), Data().GetTotalKeyGranted());
    if (offer.kind == ZoneOffer::Kind::Next) Strip().StartPlane();
    ZoneUnlockPanelController::Spawn(OverlayCanvas(), offer);
}

void MainMenuController::OnChooseZone(int zoneIndex) {
    if (!IsLeaving()) EnterZone(zoneIndex);
}

EventLevelSelectorController* MainMenuController::EventMap(int chapter) const {
    // A chapter below the first event chapter gives a negative difference, which turns into a huge
    // unsigned index, so the one comparison rejects both ends. A difference of -1 becomes the
    // largest size_t.
    const auto index = std::size_t(chapter - core::FIRST_EVENT_CHAPTER);
    return index < eventLevelSelectorControllers.size() ? eventLevelSelectorControllers[index].Get() : nullptr;
}

bool MainMenuController::IsEventMapOpen() const {
    return std::ranges::any_of(eventLevelSelectorControllers, [](const auto& map) { return map->IsShowing(); });
}

void MainMenuController::OnClickOpenEventLevelPanel(int chapter) {
    auto* map = EventMap(chapter);
    if (!map || !taps.Accept(TAP_QUIET_SECONDS)) return;
    if (!IsRewarding()) map->Init();
    services::APIController::Instance().LogEventMini(chapter == BARBECUE_CHAPTER ? "event_bbq" : "event_italy", "view");
}

void MainMenuController::HideEventLevelPanel(int chapter) {
    if (auto* map = EventMap(chapter)) map->HidePanel();
}

void MainMenuController::ShowEventRewardIntro(int gold, int ruby, int unlimitedEnergyMinutes, int items) {
    // It is asked for as the screen loads. Opened now, it would be buried under the popups that follow.
    waitingEventIntro = {gold, ruby, unlimitedEnergyMinutes, items};
}

bool MainMenuController::ShowWaitingEventIntro() {
    // The exchange empties the slot whatever happens next, so one request gives at most one
    // introduction. A preview is also dropped when the preferences say that the introduction has
    // been shown.
    const auto preview = std::exchange(waitingEventIntro, std::nullopt);
    if (!preview || Prefs().GetInt(core::pref::HAS_SHOW_BBQ_INTRO) != 0) return false;
    EventRewardIntroController::Spawn(*preview, BARBECUE_CHAPTER, CameraCanvas());
    tabIndex = home_tab::POPUP;
    return true;
}

RestaurantCollection& MainMenuController::Strip() const {
    return *activeRestaurantCollection;
}

DetailPanelController& MainMenuController::DetailPanel() const {
    return *detailPanel;
}

SandwichPanelController& MainMenuController::SideMenu() const {
    return *sandwichPanel;
}

SettingPanelController& MainMenuController::Settings() const {
    return *settingPanel;
}

}  // namespace menu
