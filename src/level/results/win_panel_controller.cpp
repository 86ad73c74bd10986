/*
 * Runs the win panel from the first reveal to the change of scene. Init builds the view and starts
 * IEReveal, which feeds the piggy bank, shows the event tokens and the gold, and then brings in
 * the buttons while it is still running. The gold that counts is LevelDataController's
 * collectedGold: a rewarded video doubles it, and the texts are refreshed from it. Leaving goes
 * through BeginLeaving, and leads either to the home screen or straight into another try of the
 * same level.
 */
#include "level/results/win_panel_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/data/saturating.h"
#include "core/live/event_icon.h"
#include "core/pref_keys.h"
#include "core/scene_names.h"
#include "core/task_ids.h"
#include "level/game_controller.h"
#include "level/hud/combo_bar_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/resource_log.h"

namespace level {
namespace {

using core::Data;
using core::LevelDataController;
using core::TypeEvent2Day;
using engine::Seconds;
using engine::Sequence;
using services::AdsController;

constexpr const char* DOUBLING_QUOTA = "x2Win";
constexpr const char* PLACE = "win_panel";
constexpr int FULL_PIGGY_SECONDS = 7200;
constexpr float ORANGE_FILL_RATE = 0.35f;

/// A level of the first restaurant whose first play is a scripted tutorial.
struct TutorialLevel {
    int level;
    int tutorialId;
    const char* scene;
    // 0 means that the tutorial gives none.
    int puddings = 0;
};

constexpr TutorialLevel TUTORIAL_LEVELS[]{
    {8, 111118, "Restaurant19_2"}, {10, 1111110, "Restaurant19_3"}, {13, 1111113, "Restaurant19_4", 3}};

const GameController& Game() {
    return GameController::Instance();
}

bool IsPiggyBankHungry() {
    const core::PiggySetting& setting = core::PlayerClassifyController::Instance().piggyBankData.piggybank;
    return setting.piggyactive && setting.IsUnlockLevel() && !Data().IsFullPB();
}

// The timer and the reset preference belong to the moment the bank becomes full. A bank that is
// not full, or whose duration is already set, gets only the rubies.
void FeedPiggyBank(int rubies) {
    Data().SetPbRuby(Data().PbRuby() + rubies);
    if (!Data().IsFullPB() || Data().PbTimeDuration() >= 1) return;
    Data().SetPbTimeDuration(FULL_PIGGY_SECONDS);
    Data().SetPbTimeStamp(core::DataController::ConvertToUnixTime(platform::LocalNow()));
    platform::Prefs().SetInt(core::pref::OPEN_FULL_PIGGY, 0);
}

// Given once, because the claim is recorded along with the item and saved. A player with no energy
// gets nothing and leaves no claim, so a later call can still give it.
void GiveTutorialPuddings(int amount) {
    using core::ItemType::Pudding;
    if (Data().HasClaimFree(Pudding) || (!Data().IsUnlimitedEnergy() && Data().Energy() <= 0)) return;
    Data().AddItem(Pudding, amount);
    services::LogItemFlow(services::FlowType::Source, "level_selector", Pudding, amount);
    Data().ClaimFree(Pudding);
    Data().SaveData(true);
}

// A tutorial is matched by level number and by HasRestaurantTutorial; otherwise the chapter's
// usual scene is used. The table holds no chapter, and relies on PlayNotBackToMain having turned
// away chapters above 1. Choosing can also hand out puddings, so call it only when really leaving.
std::string ChooseReplayScene(const LevelGoal& goal) {
    for (const TutorialLevel& tutorial : TUTORIAL_LEVELS) {
        if (tutorial.level != goal.id || !Data().HasRestaurantTutorial(tutorial.tutorialId)) continue;
        if (tutorial.puddings > 0) GiveTutorialPuddings(tutorial.puddings);
        return tutorial.scene;
    }
    return Data().GetGamePlayScene(goal.chapter);
}

}  // namespace

void WinPanelController::Init(int goldCollected, int gem) {
    const LevelGoal& goal = Game().Goal();
    // `goal.stars` is the count before this win, so stars + 1 is the star just won. The key card
    // appears when that is the star named by the level's `key`, and it goes before rubies: with
    // both due, only the key is shown.
    layout = CurrentLevel().key == goal.stars + 1 ? RewardLayout::WithKey
             : gem > 0                            ? RewardLayout::WithRubies
                                                  : RewardLayout::GoldOnly;
    view = BuildWinView(GetObject(), layout, goal.stars + 1, gem,
                        core::Event2DayDataManager::Instance().CheckActiveEvent2Day());
    view.frame.Dress();
    // The amount a video would add: gold and combo together, capped instead of overflowing.
    view.x2CoinText->Set(fmt::format("+{}", core::SaturatedSum(goldCollected, Game().GetValueCombo())));
    view.continueBtn->onClick.Connect(*this, [this] { OnClickContinue(); });
    view.videoRewardBtn->onClick.Connect(*this, [this] { OnClickShowRewardedVideo(); });

    int badges = 0;
    for (auto pass : {events::Pass::EventPass, events::Pass::ChristmasNight, events::Pass::Easter}) {
        // The index advances only for passes that are shown, so the badges leave no gaps: if only
        // the last pass counts, it still takes the top place.
        if (events::ShowsTickets(pass, goal)) view.AddPassBadge(pass, badges++);
    }

    Open();
    Start(IEReveal(goldCollected));
    // Cleared for each win, since OnClickContinue skips the interstitial when it is set.
    Data().isWatch = false;
    Data().SetProgressDailyTask(core::DailyTaskId::WinStreak, 1);
}

// `loop` reaches only the title and decoration; the cards' animator gets just the clip name.
void WinPanelController::PlayClip(const char* prefix, bool loop) const {
    const std::string clip = std::string(prefix) + ClipSuffix(layout);
    view.frame.Play(clip, loop);
    view.reward->Play(clip);
}

Sequence WinPanelController::IEReveal(int goldCollected) {
    PlayClip("start_", false);
    co_await Seconds(0.2);
    if (IsPiggyBankHungry()) {
        Sequence piggy = IEFillPiggyBank();
        co_await piggy;
    }

    std::vector tokens{TypeEvent2Day::SuperChef, TypeEvent2Day::OrangeHarvest, TypeEvent2Day::CollectHeart,
                       TypeEvent2Day::DiceEvent, TypeEvent2Day::CollectPuzzle};
    // Keeps the events that this level's goal counts toward, so the row is centred on those alone.
    std::erase_if(tokens, [](TypeEvent2Day type) { return !events::Counts(type, Game().Goal()); });
    ShowEventTokens(tokens);
    co_await Seconds(0.4);

    view.goldText->Set(goldCollected);
    Tweens().Punch(view.goldText->GetObject(), 0.4f);
    core::PlaySfx("coins");
    co_await Seconds(0.25);

    // From here the player can already click, while the rest of the reveal goes on. The steps
    // below must therefore allow for a doubling or an exit in between.
    view.ShowButtons(AdsController::Instance().PresentOffer(DOUBLING_QUOTA));
    co_await Seconds(1.5);

    if (Game().IsCombo()) {
        view.comboText->Set(fmt::format("+{}", Game().GetValueCombo()));
        view.comboBadge->SetActive(true);
        ui::Animate(*view.comboBadge, "Pop");
        core::PlaySfx("coins");
    }
    PlayClip("idle_", true);
    co_await Seconds(1);

    // Read afresh, because a video may have doubled the gold meanwhile. Skipped when leaving,
    // since IEReplay sets the gold to 0 and the text would show that.
    if (!IsLeaving()) view.goldText->Set(LevelDataController::Instance().collectedGold);
}

// The bonus varies around a share of the bank's capacity, and the counter's step is a smaller
// share. At capacity 1200 and level 1, `usual` is 1200 / 5 = 240, the random part starts at -1,
// and the step is 1200 / 60 = 20.
Sequence WinPanelController::IEFillPiggyBank() {
    constexpr int PIG_TRACK = 1;
    const int capacity = Data().CurrentPbStorage(), level = Data().PbLevel();
    const int usual = capacity / (2 * level + 3);
    const int bonus = usual + engine::Random().Range(-1, usual / 10 + 1);
    const int step = capacity / (24 * level + 36);

    view.piggyBankPanel->SetActive(true);
    view.pig->Play("jumpin_x", false, PIG_TRACK);
    core::PlaySfx("piggy");
    co_await Seconds(1.3);
    view.pig->Play("suckindiamond_x", false, PIG_TRACK);
    co_await Seconds(0.4);

    // Counts up in whole steps and may pass the bonus: 250 in steps of 20 ends at 260. The exact
    // figure is therefore set after the loop.
    for (int shown = step; shown < bonus + step; shown += step) {
        view.piggyGoldBonusTxt->Set(fmt::format("+{}", shown));
        core::PlaySfx("tick");
        co_await Seconds(0.03);
    }
    view.piggyGoldBonusTxt->Set(fmt::format("+{}", bonus));
    co_await Seconds(0.8);

    FeedPiggyBank(bonus);
    Tweens().Scale(*view.piggyBankPanel, 0, 0.2f).Delayed(0.5f).Eased(engine::Ease::InBack);
    // Matches the tween above, 0.5 seconds of delay and 0.2 of shrinking, so the panel is switched
    // off once it has gone.
    co_await Seconds(0.7);
    view.piggyBankPanel->SetActive(false);
}

void WinPanelController::ShowEventTokens(const std::vector<TypeEvent2Day>& types) const {
    const int count = int(types.size());
    for (int i = 0; i < count; ++i) {
        core::EventIcon::Spawn(*view.parentEvents, {ui::RowX(i, count, core::EventIcon::SIZE.x * 1.3f), 0},
                               events::Gain(types[i], Game().Tally()), types[i]);
    }
}

void WinPanelController::OnClickShowRewardedVideo() {
    // Disabled at once, so that a second tap cannot ask for another video.
    view.videoRewardBtn->SetInteractable(false);
    GameController::Instance().SetShowAds(true);
    AdsController::Instance().WatchOffer(
        *this, {DOUBLING_QUOTA, PLACE, "Win_Event"}, [this] { OnEarnReward(); }, [this] { OnCloseAds(); });
}

void WinPanelController::OnEarnReward() {
    Data().isWatch = isWatchedAds = true;
    Data().SetProgressDailyTask(core::DailyTaskId::DoubleWinReward, 1);
    auto& levels = LevelDataController::Instance();
    const int bonus =
        std::exchange(levels.collectedGold, core::SaturatedSum(levels.collectedGold, levels.collectedGold));
    levels.KeepWin();
    Data().SaveData(false);
    Start(IEShowDoubled(bonus));
}

Sequence WinPanelController::IEShowDoubled(int bonus) {
    engine::SetActive(view.videoRewardBtn, false);
    engine::SetActive(view.continueBtn, false);
    co_await Seconds(0.1);

    ComboTextController::Spawn(view.goldText->GetObject().WorldPosition() + engine::Units(0, 0.7f), GetObject(),
                               fmt::format("+{}", bonus));
    // Brings back Continue alone, now centred, as the offer has been used.
    view.ShowButtons(false);
    view.goldText->Set(LevelDataController::Instance().collectedGold);
    core::PlaySfx("coins");
    co_await Seconds(0.9);
    view.effectSpark->SetActive(true);
}

void WinPanelController::OnCloseAds() {
    // Only a video that earned its reward resets the time stamp, and the flag is cleared so that
    // it happens once.
    if (std::exchange(isWatchedAds, false)) AdsController::Instance().ResetTimeStamp();
}

void WinPanelController::OnClickContinue() {
    // BeginLeaving is tested first: on a repeated click it is false, and PlayNotBackToMain, which
    // changes and saves data, does not run again.
    if (!BeginLeaving() || PlayNotBackToMain()) return;
    const std::string adPlace = ResultAdPlace(PLACE);  // asked either way, since asking counts the result
    LeaveFor(core::scene::MAIN_MENU, Data().isWatch ? "" : adPlace);
}

bool WinPanelController::PlayNotBackToMain() {
    const LevelGoal& goal = Game().Goal();
    const int triesInARow = core::PlayerClassifyController::Instance().levelBackNotMain.Number();
    // With triesInARow at 3, the first and second stars lead to another try (1 < 3, 2 < 3) and the
    // third goes to the home screen. Chapters above 1 always go home.
    if (goal.chapter > 1 || goal.stars + 1 >= triesInARow) return false;
    // The star is raised here in place of the home screen, and this win's gold is not paid.
    Data().SetLevelState(goal.chapter, goal.id, goal.stars + 1);
    LevelDataController::ForgetKeptWin();
    Data().SaveData(false);
    Start(IEReplay());
    return true;
}

Sequence WinPanelController::IEReplay() {
    co_await Seconds(0.6);
    auto& levels = LevelDataController::Instance();
    // Clears the finished win from the shared level data before the next scene loads. No ad place
    // is passed on, so no interstitial is shown.
    levels.lastestPassedLevel = nullptr;
    levels.collectedGold = levels.collectedRuby = 0;
    LeaveFor(ChooseReplayScene(Game().Goal()));
}

// Built on first use, then reused. The water skin is set only here, so it keeps the number of
// lives from that moment.
const OrangeView& WinPanelController::Orange() {
    if (!orange.root) {
        orange = BuildOrangeView(*view.parentEvents, {});
        orange.water->SetSkin(std::to_string(events::orange::Lives()));
        orange.root->SetActive(true);
    }
    return orange;
}

// Also remembers the progress shown, which FillToNextTarget counts on from; call this first.
void WinPanelController::CheckFillButton() {
    shownProgress = events::orange::CurrentProgress();
    Orange().ShowProgress(shownProgress);
}

void WinPanelController::CheckBoxRewardEnable() {
    Orange().ShowBox(events::orange::CurrentProgress().box);
}

Sequence WinPanelController::FillToNextTarget() {
    co_await Seconds(1);
    const engine::Ref<ui::ProgressBar> bar = Orange().bar;
    const float target = std::min(events::orange::CurrentProgress().Share(), 1.f);
    bar->label->Set(fmt::format("{}/{}", shownProgress.fillNow + 1, shownProgress.fillMax));
    // Fills by 0.35 of the bar per second: from 0.4 to 0.5 takes about 0.29 seconds. The target is
    // capped at 1, and a bar already there does not move.
    while (bar->Fill() < target) {
        bar->SetFill(bar->Fill() + ORANGE_FILL_RATE * engine::Time().delta);
        co_await engine::NextFrame();
    }
}

void WinPanelController::ShowEvent2D() {
    const auto& rotation = core::Event2DayDataManager::Instance();
    if (!rotation.CheckActiveEvent2Day() || rotation.HasDoneCurentEvent()) return;
    const TypeEvent2Day type = rotation.GetCurrentEvent2Day();
    // The heart event gets its token only on levels whose objective is hearts; other events have
    // no such condition.
    if (type != TypeEvent2Day::CollectHeart || Game().Goal().objectiveType == Objective::Hearts)
        ShowEventTokens({type});
}

}  // namespace level
