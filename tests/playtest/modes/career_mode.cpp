#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/scene_names.h"
#include "core/zones.h"
#include "engine/scroll_view.h"
#include "menu/levels/key_box_btn_controller.h"
#include "playtest/bot/navigator.h"
#include "playtest/mode.h"

namespace playtest {
namespace {

using core::Data;
using core::LevelId;

constexpr int MAX_TRIES_FOR_A_KEY = 14;
constexpr int ENERGY_REFILL_SECONDS = 5 * 1800;

/// Plays from a fresh install as a player who spends no money: by taps alone, moving the clock on only for energy.
/// It reads the save to decide what to do next, and never writes to it.
class Career {
public:
    explicit Career(const Options& options) : driver(options), navigator(driver) {
        navigator.onLevelPlayed = [this](const LevelResult& result) {
            ++(result.won ? won : lost);
            if (driver.options.verbose || !result.won) {
                const auto& level = *core::LevelDataController::Instance().currentLevel;
                fmt::print("{} {}_{}: {}\n", result.won ? "won" : "lost", level.chapter, level.id, result.summary);
            }
        };
    }

    bool PlayUntil(LevelId last) {
        int stuck = 0;
        try {
            GoHome();
            for (int chapter = 1; chapter <= last.chapter; ++chapter) {
                const int levels = chapter < last.chapter ? Data().GetTotalLevelsPerRestaurant(chapter) : last.level;
                for (int level = 1; level <= levels; ++level) EarnKey({chapter, level});
                fmt::print("restaurant {}: {} won, {} lost, {} upgrades, {} key boxes, {} gold, {} rubies\n", chapter,
                           won, lost, upgrades, boxes, Data().Gold(), Data().Ruby());
                std::fflush(stdout);
            }
            CheckThatProgressLasts();
        } catch (const Failure& failure) {
            fmt::print("{}\n", failure.what());
            driver.Shot(std::filesystem::temp_directory_path() / "career_stuck");
            ++stuck;
        }
        fmt::print("{} keys, {} stuck\n", Data().IsLoaded() ? Data().GetTotalKeyGranted() : 0, stuck);
        return stuck == 0;
    }

private:
    void MakeWayUntil(std::string_view goal, const std::function<bool()>& arrived) {
        const bool gotThere = navigator.MakeWayUntil(arrived);
        Require(gotThere, "found no way to {} {}", goal, navigator.Whereabouts());
        for (const std::string& error : driver.TakeErrors()) throw Failure("the game logged: " + error);
    }

    void GoHome() {
        MakeWayUntil("the home screen", [this] { return navigator.IsHome(); });
    }

    bool IsAtLevelList() const { return driver.IsVisible("level_list") && driver.Reach("detail_close"); }

    void EarnKey(LevelId level) {
        for (int tries = 0; !Data().IsKeyGranted(level.chapter, level.level); ++tries) {
            Require(tries < MAX_TRIES_FOR_A_KEY, "never earned the key of {}_{}, and is now {}", level.chapter,
                    level.level, navigator.Whereabouts());
            RestIfTired();
            if (OpenLevelList(level.chapter) && BuyUpgrades()) Play(level);
        }
    }

    void RestIfTired() {
        if (Data().Energy() > 0 || Data().IsUnlimitedEnergy()) return;
        GoHome();
        driver.clock.Advance(ENERGY_REFILL_SECONDS);
        driver.WaitUntil([] { return Data().Energy() > 0; }, "energy");
    }

    // The steps below give up, returning false, when a popup comes between; the next try starts from the top.

    bool OpenLevelList(int chapter) {
        if (IsAtLevelList() && Data().currentChapter == chapter) return true;
        GoHome();
        const std::string restaurant = fmt::format("restaurant_{}", chapter);
        if (driver.Named(restaurant).empty()) Travel(core::ZoneOf(chapter));
        driver.ScrollTo(restaurant);
        return navigator.TryTap(restaurant) && Settle();
    }

    bool Settle() {
        MakeWayUntil("a level list", [this] { return IsAtLevelList() || navigator.IsHome(); });
        driver.Wait(1);
        return IsAtLevelList();
    }

    void Travel(int zone) {
        driver.Tap("zones");
        driver.WaitUntil([this] { return driver.SceneName() == core::scene::ZONES; }, "the map of zones");
        for (int taps = 0; taps < 4 && driver.SceneName() == core::scene::ZONES; ++taps) {
            navigator.TryTap(fmt::format("island_{}", zone));
            driver.Wait(1);
        }
        GoHome();
    }

    /// Buys what the game recommends for as long as the gold lasts.
    bool BuyUpgrades() {
        while (driver.Reach("tab_machines")) {
            const int id = Data().GetRecommendUpgradeId();
            const bool isMachine = std::ranges::count(Data().GetAllUpgradeableMachines(), id) > 0;
            if (!isMachine && std::ranges::count(Data().GetAllUpgradeableIngredients(), id) == 0) break;
            const auto owned = [=] { return isMachine ? Data().GetMachineLevel(id) : Data().GetIngredientLevel(id); };
            const int before = owned();
            navigator.TryTap(isMachine ? "tab_machines" : "tab_ingredients");
            driver.Wait(1);
            navigator.FollowHands();
            if (owned() == before && navigator.TryTap(fmt::format("upgrade_{}", id))) navigator.TryTap("upgrade");
            driver.Wait(1);
            if (owned() == before) break;  // still locked, as a message then says
            ++upgrades;
        }
        navigator.TryTap("message_ok");
        if (IsAtLevelList()) return true;
        return navigator.TryTap("tab_levels") && Settle();
    }

    void Play(LevelId level) {
        const std::string button = fmt::format("level_{}", level.level);
        if (core::LevelDataController::Instance().currentLevel->id != level.level) {
            if (driver.Named(button).empty()) return OpenFullBox();
            driver.ScrollTo(button);
            navigator.TryTap(button);
        }
        const int played = won + lost;
        driver.StepUntil([this] { return driver.Reach("level_play").has_value(); }, 3);
        navigator.TryTap("level_play");
        navigator.TryTap("helper_play");
        if (!driver.StepUntil([this] { return driver.SceneName() != core::scene::MAIN_MENU; }, 3)) return;
        MakeWayUntil("the end of the level",
                     [&] { return won + lost > played && driver.SceneName() == core::scene::MAIN_MENU; });
        driver.Wait(3);  // the result is collected, and the level list or a popup follows
        if (Settle()) OpenFullBox();
    }

    void OpenFullBox() {
        const engine::Ref box = engine::Find<menu::KeyBoxBtnController>();
        if (!box || !box->IsFull()) return;
        driver.Wait(3);  // the key is on its way
        if (!navigator.FollowHands() && box && IsAtLevelList()) {
            driver.ScrollTo(menu::KeyBoxBtnController::NAME);
            navigator.TryTap(menu::KeyBoxBtnController::NAME);
        }
        boxes += driver.StepUntil([this] { return driver.Reach("reward_claim").has_value(); }, 10);
        Settle();
    }

    void CheckThatProgressLasts() {
        const int keys = Data().GetTotalKeyGranted();
        driver.Restart();
        GoHome();
        Require(Data().GetTotalKeyGranted() == keys, "{} keys did not survive a restart", keys);
    }

    Driver driver;
    Navigator navigator;
    int won = 0, lost = 0, upgrades = 0, boxes = 0;
};

const Mode CAREER("career", "Let the bot play from a fresh install through the real menus",
                  {{"--until", "The last level to earn the key of", "17_40"}},
                  [](const Options& options, const Parameters& parameters) {
                      const auto [chapter, level] = Arguments(parameters.at("--until")).Level();
                      return Career(options).PlayUntil({chapter, level});
                  });

}  // namespace
}  // namespace playtest
