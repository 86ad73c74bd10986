/*
 * Plays the whole career by bot, and tests whether its saves outlive a sudden kill. Career loops
 * over the levels in order: it rests, opens the level list, buys upgrades and plays until the save
 * holds the level's key, starting again from the home screen when something interrupts. The kills
 * mode runs that same career in a child process, which reports each stored save time through a
 * pipe. Once the child is dead, the parent opens the folder itself and compares the save there
 * with the last time reported.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "app/app.h"
#include "app/build_info.h"
#include "core/data/data_controller.h"
#include "engine/json.h"
#include "engine/string_tools.h"
#include "core/data/level_data_controller.h"
#include "core/scene_names.h"
#include "core/zones.h"
#include "engine/scroll_view.h"
#include "menu/levels/key_box_btn_controller.h"
#include "playtest/bot/navigator.h"
#include "platform/desktop/asset_folder.h"
#include "platform/string_record.h"
#include "playtest/mode.h"

namespace playtest {
namespace {

using core::Data;
using core::LevelId;

constexpr int MAX_TRIES_FOR_A_KEY = 14;
// 9000 seconds, or two and a half hours of the device's clock.
constexpr int ENERGY_REFILL_SECONDS = 5 * 1800;

/// Plays from a fresh install as a player who spends no money: by taps alone, moving the clock on only for energy.
/// It reads the save to decide what to do next, and never writes to it.
class Career {
public:
    explicit Career(const Options& options) : driver(options), navigator(driver) {
        // These counts are also how Play learns that its level is over. The callback holds this
        // object's address, so a Career must not be copied or moved.
        navigator.onLevelPlayed = [this](const LevelResult& result) {
            ++(result.won ? won : lost);
            if (driver.options.verbose || !result.won) {
                const auto& level = *core::LevelDataController::Instance().currentLevel;
                fmt::print("{} {}_{}: {}\n", result.won ? "won" : "lost", level.chapter, level.id, result.summary);
            }
        };
    }

    Driver& GetDriver() { return driver; }

    // For {2, 5} it earns all the keys of restaurant 1, then those of levels 1 to 5 in restaurant
    // 2. The first Failure ends the run, so stuck is 0 or 1.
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
        // A failure may come before the save is loaded, when there are no keys to ask for.
        fmt::print("{} keys, {} stuck\n", Data().IsLoaded() ? Data().GetTotalKeyGranted() : 0, stuck);
        return stuck == 0;
    }

private:
    // Arriving is not enough: an error that the game logged on the way fails the run as well.
    void MakeWayUntil(std::string_view goal, const std::function<bool()>& arrived) {
        const bool gotThere = navigator.MakeWayUntil(arrived);
        Require(gotThere, "found no way to {} {}", goal, navigator.Whereabouts());
        for (const std::string& error : driver.TakeErrors()) throw Failure("the game logged: " + error);
    }

    void GoHome() {
        MakeWayUntil("the home screen", [this] { return navigator.IsHome(); });
    }

    bool IsAtLevelList() const { return driver.IsVisible("level_list") && driver.Reach("detail_close"); }

    // A key already held costs no try. Tries given up because of a popup count like lost levels,
    // and after 14 without the key the run fails.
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
        // Only the clock is moved; the game has to grant the energy by itself, and the wait below
        // gives it the frames to do so.
        driver.clock.Advance(ENERGY_REFILL_SECONDS);
        driver.WaitUntil([] { return Data().Energy() > 0; }, "energy");
    }

    // The steps below give up, returning false, when a popup comes between; the next try starts from the top.

    bool OpenLevelList(int chapter) {
        // After a lost level the list is often still open, which saves the way home and back.
        if (IsAtLevelList() && Data().currentChapter == chapter) return true;
        GoHome();
        const std::string restaurant = fmt::format("restaurant_{}", chapter);
        // A restaurant without an object in the scene is taken to lie in another zone.
        if (driver.Named(restaurant).empty()) Travel(core::ZoneOf(chapter));
        driver.ScrollTo(restaurant);
        return navigator.TryTap(restaurant) && Settle();
    }

    // Stops at the home screen too, so that a list which did not open does not hold up the run.
    // The answer is taken a second later, when a popup may have covered the list.
    bool Settle() {
        MakeWayUntil("a level list", [this] { return IsAtLevelList() || navigator.IsHome(); });
        driver.Wait(1);
        return IsAtLevelList();
    }

    void Travel(int zone) {
        driver.Tap("zones");
        driver.WaitUntil([this] { return driver.SceneName() == core::scene::ZONES; }, "the map of zones");
        // A tap may not leave the map at once, so it is repeated, at most four times.
        for (int taps = 0; taps < 4 && driver.SceneName() == core::scene::ZONES; ++taps) {
            navigator.TryTap(fmt::format("island_{}", zone));
            driver.Wait(1);
        }
        GoHome();
    }

    /// Buys what the game recommends for as long as the gold lasts.
    bool BuyUpgrades() {
        // Each round must raise the level of one machine or ingredient. The loop ends when the tab
        // is out of reach, when the recommended id is neither of the two, or when the level stays
        // as it was, so it cannot spin without buying.
        while (driver.Reach("tab_machines")) {
            const int id = Data().GetRecommendUpgradeId();
            const bool isMachine = std::ranges::count(Data().GetAllUpgradeableMachines(), id) > 0;
            if (!isMachine && std::ranges::count(Data().GetAllUpgradeableIngredients(), id) == 0) break;
            const auto owned = [=] { return isMachine ? Data().GetMachineLevel(id) : Data().GetIngredientLevel(id); };
            const int before = owned();
            navigator.TryTap(isMachine ? "tab_machines" : "tab_ingredients");
            driver.Wait(1);
            navigator.FollowHands();
            // Following the hands may already have bought the upgrade; the level is compared first
            // so that it is not bought a second time.
            if (owned() == before && navigator.TryTap(fmt::format("upgrade_{}", id))) navigator.TryTap("upgrade");
            driver.Wait(1);
            if (owned() == before) break;  // still locked, as a message then says
            ++upgrades;
        }
        // Closes the message of a refused purchase if there is one; without it the tap fails
        // harmlessly.
        navigator.TryTap("message_ok");
        if (IsAtLevelList()) return true;
        return navigator.TryTap("tab_levels") && Settle();
    }

    void Play(LevelId level) {
        const std::string button = fmt::format("level_{}", level.level);
        // When the wanted level is already the current one, its button need not be tapped. When
        // the list has no such button, a full key box may be what stands in the way, so that is
        // opened and the next try looks again.
        if (core::LevelDataController::Instance().currentLevel->id != level.level) {
            if (driver.Named(button).empty()) return OpenFullBox();
            driver.ScrollTo(button);
            navigator.TryTap(button);
        }
        // With 7 won and 2 lost this is 9, and the level is over once the sum is 10 and the main
        // menu is back. The scene alone would not do, as the menu is also where the level starts.
        const int played = won + lost;
        driver.StepUntil([this] { return driver.Reach("level_play").has_value(); }, 3);
        navigator.TryTap("level_play");
        navigator.TryTap("helper_play");
        // Still in the menu after 3 seconds, the level did not start; EarnKey then tries again
        // from the top.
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
        // The box is tested again because the wait and the hands give the game time to replace it.
        // It is tapped only if there were no hands to follow.
        if (!navigator.FollowHands() && box && IsAtLevelList()) {
            driver.ScrollTo(menu::KeyBoxBtnController::NAME);
            navigator.TryTap(menu::KeyBoxBtnController::NAME);
        }
        // Adds 1 if the reward can be claimed within 10 seconds, otherwise 0. Settle then finds
        // the way back to the list.
        boxes += driver.StepUntil([this] { return driver.Reach("reward_claim").has_value(); }, 10);
        Settle();
    }

    // Going home after the restart gives the game time to load its save before the keys are
    // counted again.
    void CheckThatProgressLasts() {
        const int keys = Data().GetTotalKeyGranted();
        driver.Restart();
        GoHome();
        Require(Data().GetTotalKeyGranted() == keys, "{} keys did not survive a restart", keys);
    }

    // The driver must be declared before the navigator, which is built on it and is destroyed
    // first.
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

/// The last save time that the game heard was on the disk, from the lines of a pipe.
std::optional<std::int64_t> LastConfirmed(int pipe) {
    std::string heard;
    char buffer[4096];
    // The read ends only when no process holds the writing end any more, so the caller must close
    // its own copy and see the child dead first.
    for (ssize_t count; (count = read(pipe, buffer, sizeof buffer)) > 0;) heard.append(buffer, count);
    std::optional<std::int64_t> last;
    for (const std::string& line : engine::Split(heard, '\n')) {
        // The lines come in the order of the saves, so the last one stands. Without a line the
        // result is empty: nothing was confirmed.
        if (!line.empty()) last = std::stoll(line);
    }
    return last;
}

/// Whether the folder holds a save that loads and is not older than `confirmed`; says why not.
bool CheckSave(const std::filesystem::path& folder, std::optional<std::int64_t> confirmed, int round) {
    std::vector<std::string> errors;
    // Every copy that the game writes is whole: one that the start finds otherwise is not the game's.
    const engine::log::Listener listener([&](engine::log::Level level, const std::string& line) {
        const bool isNotWhole = line.find("is not as the game writes it") != line.npos;
        if (level == engine::log::Level::Error || isNotWhole) errors.push_back(line);
    });
    // The listener is in place before the folder is opened, so whatever the opening and the
    // grouping log is heard too.
    platform::DiskFiles files(folder, platform::Durability::Immediate);
    const platform::AssetFolder assets(app::SourceFolder() / "assets");
    app::GroupTheSaves(files, assets, nullptr);
    const auto text = platform::DecodeStringRecord(files.Read(core::DataController::FILE_NAME).value_or(""));
    const auto save = text ? engine::json::Parse<core::GameData>(*text) : std::nullopt;
    const auto complain = [&](std::string_view what) {
        fmt::print("kill {}: {}{}\n", round, what, errors.empty() ? "" : ": " + errors.front());
        return false;
    };
    if (!errors.empty()) return complain("the start logged errors");
    // A child killed before its first confirmed save may leave none behind; after a confirmed one,
    // a missing save is a fault.
    if (!save) return confirmed ? complain("the save does not load") : true;
    // With 500 confirmed, a save of 499 is a fault, while 500 and 501 pass: a newer save may reach
    // the disk just before the kill, with no time left to report it.
    if (confirmed && save->SaveTime < *confirmed) return complain("the save is older than the last confirmed one");
    return true;
}

/// One kill: a child plays the career on the folder until it is killed at a random instant.
bool KillOnce(const Options& options, int round, std::mt19937& dice) {
    int pipe[2];
    Require(::pipe(pipe) == 0, "no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        std::freopen("/dev/null", "w", stdout);  // only the figures of the whole run are printed
        Options playing = options;
        playing.durability = platform::Durability::Durable;
        // With a seed of 5, round 3 plays with 8, so the rounds do not repeat the same dice.
        playing.seed += round;
        Career career(playing);
        // Other files are stored as well, but only the save carries the time to compare. dprintf
        // writes straight to the descriptor, so a reported time is in the pipe even if the kill
        // comes right after it.
        career.GetDriver().Files().onStored = [&](const std::string& name, const std::string& bytes) {
            if (name != core::DataController::FILE_NAME) return;
            const auto text = platform::DecodeStringRecord(bytes);
            const auto save = text ? engine::json::Parse<core::GameData>(*text) : std::nullopt;
            if (save) dprintf(pipe[1], "%lld\n", static_cast<long long>(save->SaveTime));
        };
        career.PlayUntil({17, 40});
        // Leaves without running the exit handlers and destructors inherited from the parent,
        // whose temporary folder must survive.
        _exit(0);
    }
    // Were this end left open, LastConfirmed would wait forever for the end of the pipe.
    close(pipe[1]);
    // Real time: the kill is to fall anywhere in the child's work, its start and its saves included.
    std::this_thread::sleep_for(std::chrono::milliseconds(dice() % 1500));
    kill(child, SIGKILL);
    // The child must be gone before its folder is opened here, or two processes would work on it
    // at once.
    waitpid(child, nullptr, 0);
    // What the child wrote stays readable in the pipe after its death.
    const auto confirmed = LastConfirmed(pipe[0]);
    close(pipe[0]);
    return CheckSave(options.dataDir, confirmed, round);
}

const Mode KILLS("kills", "Kill a process that plays the career, again and again, and check its save after each kill",
                 {{"--rounds", "How many kills", "1000"}},
                 [](const Options& given, const Parameters& parameters) {
                     const int rounds = std::stoi(parameters.at("--rounds"));
                     // Declared outside the condition so that a temporary folder lasts through all
                     // the rounds and is removed only after the last.
                     std::optional<TemporaryFolder> temporary;
                     Options options = given;
                     if (options.dataDir.empty()) options.dataDir = temporary.emplace().Path();
                     // Seeded from the options, so the same seed gives the same waits, though not
                     // the same instants in the child's work.
                     std::mt19937 dice(options.seed);
                     int faults = 0;
                     for (int round = 0; round < rounds; ++round) faults += !KillOnce(options, round, dice);
                     fmt::print("{} kills, {} faults\n", rounds, faults);
                     return faults == 0;
                 });

}  // namespace
}  // namespace playtest
