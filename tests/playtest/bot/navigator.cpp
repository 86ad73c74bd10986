/*
 * Gets from any screen to a wanted one by looking, making one move and looking again. MakeWayUntil
 * sits out loading, tests the goal, and otherwise lets MakeWay choose between dismissing an offer,
 * playing a level with a Bot, following a hand, pressing a known button or going back. When the
 * tappable names stop changing, a random harmless tap is tried instead.
 */
#include "playtest/bot/navigator.h"

#include <fmt/ranges.h>

#include "core/config/level_id.h"
#include "core/home_screen.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "core/ui_controller.h"
#include "level/game_controller.h"
#include "ui/pointing.h"

namespace playtest {
namespace {

// Bounds both the search for a screen and the following of hands, so neither can loop for ever.
constexpr int MAX_MOVES = 160;
constexpr double MOMENT = 0.4;

/// The buttons that lead on, best first.
constexpr const char* WAYS_ON[] = {"ad_close", "store_cancel", "reward_claim", "play", "continue", "close", "home"};
/// What costs money or progress, or leaves the game.
constexpr const char* HARMFUL[] = {"store_buy", "delete_yes", "quit_app", "test_clear", "account_continue"};

/// As opposed to an idle hint, which points for ever, or a lesson that another panel has opened over.
bool BelongsToLesson(const ui::Hand& hand) {
    // Whatever would take a tap 4 units in from a corner of the screen is taken to be the front
    // layer. The hand counts only if it and that layer sit under the same spotlight's parent.
    const engine::PointerTarget* front = engine::GetInput().TargetAt(engine::Screen().Bounds().Grown(-4).min);
    return front && std::ranges::any_of(engine::FindAll<ui::Spotlight>(), [&](const ui::Spotlight* spotlight) {
               const engine::Object& lesson = *spotlight->GetObject().Parent();
               return hand.GetObject().IsUnder(lesson) && front->GetObject().IsUnder(lesson);
           });
}

}  // namespace

// The goal is tested before each move, so nothing is tapped if it already holds.
bool Navigator::MakeWayUntil(const std::function<bool()>& arrived) {
    std::vector<std::string> lastSight;
    int triesInVain = 0;
    for (int move = 0; move < MAX_MOVES; ++move) {
        if (!StepPastLoading()) return false;
        if (arrived()) return true;
        const std::vector<std::string> sight = driver.TappableNames();
        // Counts repeats of the same sight: the first look gives 0, three more identical looks
        // give 1, 2 and 3, and any change starts again at 0.
        triesInVain = std::exchange(lastSight, sight) == sight ? triesInVain + 1 : 0;
        MakeWay(triesInVain);
    }
    return false;
}

bool Navigator::StepPastLoading() {
    return driver.StepUntil([this] { return !IsWaiting(); });
}

bool Navigator::IsWaiting() const {
    return driver.SceneName() == "Splash" || core::SceneController::Instance().IsLoading();
}

// The back key must work too, except before level 1-2 is passed, and "zones" must be within reach,
// which rules out something lying over the buttons.
bool Navigator::IsHome() const {
    const auto* home = engine::Find<core::HomeScreen>();
    const auto& stack = core::UIController::Instance();
    // The back key is off on purpose until the second level is won.
    const bool isBackKeyRight = stack.CanBack || (home && !core::LevelId{1, 2}.IsPassed());
    return home && !IsWaiting() && !home->IsRewarding() && isBackKeyRight && !engine::Find<ui::Panel>() &&
           driver.Reach("zones");
}

bool Navigator::IsInLevel() const {
    const auto* game = level::GameController::TryInstance();
    return game && !game->IsEndGame() && !IsWaiting();
}

// A false return means that nothing was tapped and no time passed, so callers can chain several
// names and stop at the first that works.
bool Navigator::TryTap(std::string_view name) {
    const auto point = driver.Reach(name);
    if (!point) return false;
    driver.TapAt(*point);
    driver.Wait(MOMENT);
    return true;
}

std::string Navigator::Whereabouts() const {
    return fmt::format("in {}, where one can tap: {}", driver.SceneName(), fmt::join(driver.TappableNames(), " "));
}

// Goes on while a spotlight exists, even on turns where no hand could be tapped, since the next
// one may need time to appear.
bool Navigator::FollowHands() {
    int taps = 0;
    for (int move = 0; move < MAX_MOVES && engine::Find<ui::Spotlight>(); ++move) {
        taps += FollowHand();
        driver.Wait(MOMENT);
    }
    return taps > 0;
}

bool Navigator::FollowHand() {
    for (const ui::Hand* hand : engine::FindAll<ui::Hand>()) {
        if (!BelongsToLesson(*hand)) continue;
        const engine::Vec2 fingertip = hand->GetObject().WorldPosition();
        const engine::PointerTarget* target = engine::GetInput().TargetAt(fingertip);
        if (!target || !target->IsTappable()) continue;
        driver.TapAt(fingertip);
        driver.Wait(MOMENT);
        return true;
    }
    return false;
}

// Makes one move. Offers and the pause panel go first because the level behind them cannot be
// played until they are gone.
void Navigator::MakeWay(int triesInVain) {
    if (TryTap("ad_close") || TryTap("store_cancel") || TryTap("resume")) return;
    // With a view open over the level, the general moves below have to clear it before a Bot takes
    // over.
    if (IsInLevel() && !engine::Find<core::UIView>()) {
        const LevelResult result = Bot(driver).PlayLevel();
        if (onLevelPlayed) onLevelPlayed(result);
        return;
    }
    // True at 3, 7, 11 and so on, so three ordinary tries come before each random one.
    if (triesInVain % 4 == 3) return TapAnythingHarmless();
    if (FollowHand() || std::ranges::any_of(WAYS_ON, [this](const char* name) { return TryTap(name); })) return;
    // Going back needs something on the stack or the zones scene; anywhere else the move is just a
    // wait.
    if (core::UIController::Instance().StackLenght() > 0 || driver.SceneName() == core::scene::ZONES) driver.Back();
    driver.Wait(MOMENT);
}

void Navigator::TapAnythingHarmless() {
    std::vector<std::string> names = driver.TappableNames();
    for (int taps = 0; taps < 2 && names.empty(); ++taps) driver.TapAt({});  // a failed purchase asks for a double tap
    std::erase_if(names, [](const std::string& name) { return std::ranges::count(HARMFUL, name) > 0; });
    // With the home screen's own buttons in reach nothing is in the way, and the screen only needs time.
    if (names.empty() || driver.Reach("zones")) return driver.Wait(MOMENT);
    // The dice are seeded from the driver's options, so the same seed and the same sights give the
    // same picks.
    TryTap(dice.Pick(names));
}

}  // namespace playtest
