/*
 * Stops the level's clock while the pause panel is up and turns between its three pages: the pause
 * itself, the quit question and the orange warning. Ticking a booster just collects its id;
 * `OnClickContinue` activates and spends the collected ones and then lets the clock run again.
 * Leaving goes through `Quit`, which sets `isQuitting` for good, and from then on opening,
 * continuing and quitting are all refused.
 */
#include "level/panels/pause_panel_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/live/event_stores.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "level/boosters/game_play_item_btn.h"
#include "level/boosters/item_spending.h"
#include "level/event_progress.h"
#include "level/game_controller.h"
#include "level/hud/level_hud.h"
#include "level/level_reports.h"
#include "level/level_sounds.h"
#include "level/panels/game_play_buy_item_panel_controller.h"
#include "services/ads/ads_controller.h"
#include "ui/kit.h"

namespace level {

void PausePanelController::OnCreate() {
    GetObject().SetActive(false);
    appearSound = sound::PAGE;
    view = BuildPauseView(GetObject(), int(BOOSTERS.size()));
    // Cell `i` gets booster `i`, which holds because the view was built with `BOOSTERS.size()`
    // cells.
    for (std::size_t i = 0; i < BOOSTERS.size(); ++i) {
        const int id = BOOSTERS[i];
        auto& button = view.boosterCells[i]->Add<GamePlayItemBtn>(id);
        button.onTicked.Connect(*this, [this, id](bool isTicked) { isTicked ? AddItem(id) : RemoveItem(id); });
        button.onClickBuy.Connect(*this, [this, id] { OnClickOpenBuyItemPanel(id); });
    }
    view.resume->onClick.Connect(*this, [this] { OnClickContinue(); });
    view.close->onClick.Connect(*this, [this] { OnClickContinue(); });
    view.exit->onClick.Connect(*this, [this] { OnClickExit(); });
    Bind(view.quit, [this] { OnClickQuitPopup1(); });
    Bind(view.orangeExit, [this] { OnClickQuit(); });
}

void PausePanelController::Bind(const QuestionPage& question, engine::Action confirm) {
    question.confirm->onClick.Connect(*this, std::move(confirm));
    // Staying and closing both resume the level at once; neither leads back to the pause page.
    question.stay->onClick.Connect(*this, [this] { OnClickContinue(); });
    question.close->onClick.Connect(*this, [this] { OnClickContinue(); });
}

bool PausePanelController::Init() {
    return Show(GameController::Instance().IsEvent());
}

bool PausePanelController::InitWithoutAds() {
    return Show(false);
}

bool PausePanelController::Show(bool isEvent) {
    if (isQuitting) return false;
    core::RestaurantStore* store = &core::Data();
    // The store decides which chapter, restaurant name and level state go into the message, and
    // nothing else.
    if (isEvent) store = &core::EventDataController::Instance();
    const core::RestaurantData* restaurant = store->GetRestaurantById(store->currentChapter);
    const std::string name =
        engine::Tr(fmt::format("res_name_{}", store->currentChapter), restaurant ? restaurant->restaurantName : "");
    const core::LevelData& level = CurrentLevel();
    // The last number counts from 1: level 7 in state 0 reads "7-1", and in state 1 "7-2".
    view.message->Set(fmt::format("{} {}-{}", name, level.id, store->GetLevelState(level.chapter, level.id) + 1));

    engine::Time().scale = 0;
    // `OnClickContinue` leaves the list filled, so without this the boosters of an earlier pause
    // would be spent again.
    activeItems.clear();
    Open();
    TurnTo(*view.page);
    return true;
}

void PausePanelController::TurnTo(engine::Object& page) {
    // Switches off every page but the given one, so two never show together.
    for (const auto& each : {view.page, view.quit.page, view.orangeExit.page}) each->SetActive(each.Get() == &page);
    ui::Animate(page, "Appear");
}

void PausePanelController::ShowInterstitialPause() const {
    auto& ads = services::AdsController::Instance();
    if (ads.CanShowIntersAds(CurrentLevel().chapter, CurrentLevel().id, services::InterstitialTrigger::Pause)) {
        ads.ShowInterstitial([] {}, "pause_panel");
    }
}

void PausePanelController::OnClickOpenBuyItemPanel(int itemId) const {
    GamePlayBuyItemPanelController::Spawn(itemId, *GetObject().Parent());
}

void PausePanelController::OnClickContinue() {
    // Returns before any booster is spent when the level is being left or `Close` reports false.
    if (isQuitting || !Close(CLOSE_SECONDS, ui::Fate::Hide)) return;
    for (int id : activeItems) {
        core::LevelDataController::Instance().AddItem(id);
        SpendItem(id, "pause_panel");
        report::ItemUsed(id);
    }
    if (!activeItems.empty()) core::PlaySfx(sound::BOOSTER);

    for (const auto& page : {view.page, view.quit.page, view.orangeExit.page}) {
        if (page->IsActiveSelf()) ui::Animate(*page, "Disappear");
    }
    // The clock starts after the closing animation, so play does not resume behind the panel. The
    // wait has to run on real time, because the scale is still 0.
    AfterReal(CLOSE_SECONDS, [] {
        engine::Time().scale = 1;
        LevelHud::Instance().DisplayActiveIcon();
    });
}

void PausePanelController::OnClickExit() {
    core::PlaySfx(sound::PAGE);
    TurnTo(*view.quit.page);
}

void PausePanelController::OnClickQuitPopup1() {
    // Outside the orange harvest one confirmation is enough and costs no life; during it the
    // warning page comes first, and confirming that one calls `Quit(true)`.
    if (!core::OrangeHarvestDataController::Instance().CheckEventAvaible()) return Quit(false);
    core::PlaySfx(sound::PAGE);
    TurnTo(*view.orangeExit.page);
}

void PausePanelController::Quit(bool costsOrangeLife) {
    // Sets the flag and reads its old value in one step, so a second click cannot take another
    // life or load the scene twice.
    if (std::exchange(isQuitting, true)) return;
    GetObject().interactable = false;
    // The level would otherwise play on, and might even end, while the next scene loads.
    GameController::Instance().StopAllSequences();
    // This way out skips `OnClickContinue`, so the scale that `Show` set to 0 is put back here.
    engine::Time().scale = 1;

    const LevelGoal& goal = GameController::Instance().Goal();
    core::LevelDataController::Instance().ConsumeItems();
    goal.SetIsFirstWinState();
    if (costsOrangeLife) events::orange::LoseLife();
    report::LevelQuit(goal);
    core::SceneController::Instance().LoadScene(core::scene::MAIN_MENU, true);
}

}  // namespace level
