/*
 * Plays the game with weighted random actions and looks for faults after each. The constructor of
 * Monkey may prepare a save and restart on it; Run then repeats Act and CheckSave, with
 * CheckWayOut at intervals. Actions leave their names in a short trail through Note, and Report
 * prints that trail with each failed check or logged error. CheckSave and Relaunch share the star
 * counts, which tell lost progress from what a kill may cost. RunMonkeys splits the steps among
 * seeds, runs them in parallel and adds up their counts.
 */
#include <fmt/ranges.h>

#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "engine/string_tools.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "playtest/bot/navigator.h"
#include "playtest/mode.h"
#include "playtest/progress.h"

namespace playtest {
namespace {

using core::Data;
using engine::Vec2;

// Counted within one seed: 2000 steps on one seed give eight checks, while 200 steps a seed give
// none.
constexpr int STEPS_BETWEEN_EXITS = 250;
constexpr std::size_t TRAIL_LENGTH = 14;
// Ends the seed's run. One step can log several errors, so the final count may be higher.
constexpr int MAX_FAULTS = 5;

/// Treats the game badly, and checks after every step that nothing has broken.
class Monkey {
public:
    /// `from` is a level, empty for a fresh install, and may end in ":max" for balances near the largest number.
    Monkey(const Options& options, const std::string& from) : driver(options), navigator(driver), dice(options.seed) {
        // "5_3:max" gives level "5_3" and rich balances, while ":max" alone leaves the level empty
        // and changes only the balances. An empty string returns below before anything is loaded
        // or saved.
        const bool isRich = from.ends_with(RICH);
        const std::string level = isRich ? from.substr(0, from.size() - RICH.size()) : from;
        if (level.empty() && !isRich) return;
        EnsureLoaded();
        if (!level.empty()) {
            const auto [chapter, id] = Arguments(level).Level();
            SetProgress({chapter, id});
        }
        if (isRich) {
            MakeRich();
        } else {
            Data().SetGold(5000);
            Data().SetRuby(300);
        }
        // Written before the restart, so that the first step meets a game started on this
        // progress.
        WriteSaveNow();
        driver.Restart();
    }

    /// Returns "STEPS FAULTS".
    std::string Run(int steps) {
        for (step = 1; step <= steps && faults < MAX_FAULTS; ++step) {
            try {
                Act();
                if (driver.Game().GetWorld().IsQuitRequested()) Relaunch(false);
                CheckSave();
                if (step % STEPS_BETWEEN_EXITS == 0) CheckWayOut();
            } catch (const Failure& failure) {
                // Reported and pictured before the relaunch, which replaces the screen that
                // failed.
                Report(failure.what());
                driver.Shot(std::filesystem::temp_directory_path() /
                            fmt::format("monkey_{}_{}", driver.options.seed, step));
                Relaunch(false);
            }
            for (const std::string& error : driver.TakeErrors()) Report(error);
        }
        // The loop leaves step one past the last step taken, also when the faults end it early: a
        // fifth fault in step 10 leaves 11, and 10 is returned.
        return fmt::format("{} {}", step - 1, faults);
    }

private:
    static constexpr std::string_view RICH = ":max";

    /// Every balance, stock, timer and event count a little below the largest number, so that any sum that does not
    /// saturate overflows.
    void MakeRich() {
        const auto nearTheTop = [this] { return std::numeric_limits<int>::max() - dice.Range(0, 100); };
        using core::GameData;
        GameData& save = Data().GetGameData();
        Data().SetGold(nearTheTop());
        Data().SetRuby(nearTheTop());
        save.xp = nearTheTop();
        // AddItem adds to the stock, so what is already held is taken off first; otherwise this
        // sum could itself pass the largest number.
        for (const int id : Data().GetAllItemIds()) Data().AddItem(id, nearTheTop() - Data().GetItemQuantity(id));
        constexpr std::pair<int GameData::*, double GameData::*> PERIODS[] = {
            {&GameData::unlimitedEnergyTime, &GameData::unlimitedEnergyTimeStamp},
            {&GameData::unlimitedAntiOvercookTime, &GameData::unlimitedAntiOvercookTimeStamp},
            {&GameData::unlimitedInstantCookTime, &GameData::unlimitedInstantCookTimeStamp},
            {&GameData::unlimitedAutoServedTime, &GameData::unlimitedAutoServedTimeStamp}};
        for (const auto& [seconds, stamp] : PERIODS) {
            save.*seconds = nearTheTop();
            save.*stamp = platform::UtcNow().SecondsSince2000();
        }
        namespace pref = core::pref;
        for (const char* count : {pref::OH_COUNT_LEVEL_PLAY, pref::CH_COUNT_LEVEL_PLAY, pref::PZ_COUNT_LEVEL_PLAY,
                                  pref::EP_COUNT_LEVEL_PLAY, pref::CN_COUNT_LEVEL_PLAY, pref::ET_COUNT_LEVEL_PLAY,
                                  pref::POINT_USER, pref::DICE_EVENT_NORMAL_DICE, pref::DAY_PLAYED}) {
            platform::Prefs().SetInt(count, nearTheTop());
        }
    }

    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    void Act() {
        // The weights add up to 1000, the bound of the roll, so Cook with 12 gets about 1.2% of
        // the steps. Raise one and lower another: with a smaller sum high rolls would do nothing,
        // and with a larger one the last habits would come up less or never.
        static constexpr Habit HABITS[] = {
            {660, &Monkey::TapSomething}, {50, &Monkey::TapTwice},  {30, &Monkey::TapWithTwoFingers},
            {40, &Monkey::TapAnywhere},   {70, &Monkey::PressBack}, {90, &Monkey::Dawdle},
            {25, &Monkey::Drag},          {12, &Monkey::Cook},      {4, &Monkey::Type},
            {7, &Monkey::MoveClock},      {4, &Monkey::Minimise},   {3, &Monkey::FlipNetwork},
            {1, &Monkey::Resize},         {3, &Monkey::Kill},       {1, &Monkey::Restart},
        };
        // Done on some steps only, so that others act while the loading screen is still up.
        if (dice.Range(0, 3) == 0) Require(navigator.StepPastLoading(), "the loading screen never goes");
        int roll = dice.Range(0, 1000);
        for (const Habit& habit : HABITS) {
            // A roll of 700 becomes 40 after TapSomething and -10 after TapTwice, which is then
            // the one performed.
            if ((roll -= habit.weight) < 0) return (this->*habit.act)();
        }
    }

    // Returns the first target in shuffled order that the driver can reach, or nothing if there is
    // none. It also notes the name, and so must be called only for a target about to be tapped.
    std::optional<Vec2> PickTarget() {
        auto targets = engine::FindAll<engine::PointerTarget>();
        dice.Shuffle(targets);
        for (const engine::PointerTarget* target : targets) {
            const auto point = driver.Reach(*target);
            if (!point) continue;
            const std::string& name = target->GetObject().name;
            // Deleting the account and choosing between two saves are the player's own decisions to give up progress.
            const bool givesUp = name == "delete_yes" || name == "account_continue";
            if (givesUp && dice.Range(0, 10) > 0) continue;
            // Lets CheckSave accept the next fall in stars.
            if (givesUp) mayLoseProgress = true;
            Note(name);
            return point;
        }
        return std::nullopt;
    }

    // Points are measured from the middle of the screen: a width of 1200 gives x from -600 to 600.
    Vec2 AnyPoint() { return engine::Screen().Size() * Vec2{dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f)}; }
    void Pause() { driver.Step(dice.Range(0, 4) == 0 ? dice.Range(0, 4) : dice.Range(4, 30)); }

    void TapSomething() {
        if (const auto point = PickTarget()) driver.TapAt(*point);
        Pause();
    }

    void TapTwice() {
        // Picked once, so the second tap lands on the same point even if the first has changed
        // what is there.
        const auto point = PickTarget();
        Note("(twice)");
        for (int i = 0; i < 2 && point; ++i) driver.TapAt(*point);
        Pause();
    }

    void TapWithTwoFingers() {
        const Vec2 first = PickTarget().value_or(Vec2{}), second = PickTarget().value_or(Vec2{});
        Note("(together)");
        // Finger 1 goes down first and comes up last, with one step of the game while both are
        // down.
        engine::GetInput().Press(second, 1);
        engine::GetInput().Press(first);
        driver.Step();
        engine::GetInput().Release(first);
        engine::GetInput().Release(second, 1);
        Pause();
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        const engine::PointerTarget* target = engine::GetInput().TargetAt(point);
        Note(fmt::format("(on {})", target ? target->GetObject().name : "nothing"));
        // This path does not set mayLoseProgress, so a deletion from here would be reported as
        // lost progress.
        if (target && target->GetObject().name == "delete_yes") return;
        driver.TapAt(point);
    }

    void PressBack() {
        Note("(back)");
        driver.Back();
        Pause();
    }

    void Dawdle() {
        driver.Wait(dice.Range(0.3f, 3.f));
        driver.CheckScreen();
    }

    void Drag() {
        Note("(drag)");
        const Vec2 from = AnyPoint();
        driver.Drag(from, AnyPoint());
    }

    void Cook() {
        if (!navigator.IsInLevel()) return;
        Note("(cook)");
        Bot(driver).PlayFor(dice.Range(5.f, 90.f));
    }

    void Type() {
        static constexpr std::array TEXTS{"RUBY100", "a/b?c", "  ", "\b\b\b", "<color=red>é한", "..\n"};
        driver.Type(dice.Pick(TEXTS));
    }

    void MoveClock() {
        // In seconds: just over a minute, half an hour, two hours, 100 seconds more than twelve
        // hours, then one, three and 25 days, and backwards by an hour and by two days.
        static constexpr std::array JUMPS{61, 1800, 7200, 43'300, 86'400, 3 * 86'400, 25 * 86'400, -3600, -2 * 86'400};
        const int jump = dice.Pick(JUMPS);
        Note(fmt::format("(clock {:+})", jump));
        driver.clock.Advance(jump);
        driver.Step();
    }

    void Minimise() {
        Note("(minimise)");
        RunCommand(driver, fmt::format("minimise {}", dice.Range(1, 4000)));
    }

    void FlipNetwork() {
        // Offline always turns online; online turns offline unless the roll is 0.
        driver.device.online = !driver.device.online || dice.Range(0, 2) == 0;
        Note(driver.device.online ? "(online)" : "(offline)");
    }

    void Resize() { driver.Resize(dice.Range(900, 1600), 720); }
    void Kill() { Relaunch(true); }
    void Restart() { Relaunch(false); }

    // Suppose 12 stars became 13 at 10.0 seconds. A kill at 10.1 puts knownStars back to 12, so
    // CheckSave accepts either total afterwards; a kill at 10.3 leaves 13, and finding 12 is then
    // a fault.
    void Relaunch(bool killed) {
        Note(killed ? "(kill)" : "(restart)");
        // A save waits a tenth of a second, so a kill may cost what was earned in that instant and no more.
        if (killed && engine::Time().real - starsSince < 0.2) knownStars = earlierStars;
        killed ? driver.Kill() : driver.Restart();
        // Puts the last change far enough back that another kill, with no new stars between, does
        // not go back to earlierStars again.
        starsSince = -1;
    }

    void CheckSave() {
        if (!Data().IsLoaded()) return;
        const core::GameData& save = Data().GetGameData();
        Require(save.gold >= 0 && save.ruby >= 0 && save.energy >= 0,
                "a balance is negative: {} gold, {} rubies, {} energy", save.gold, save.ruby, save.energy);
        for (const core::ItemState& item : save.itemStates) {
            Require(item.quantity >= 0, "the stock of item {} is {}", item.id, item.quantity);
        }
        int stars = 0;
        for (const core::LevelState& level : save.levelStates) stars += level.level;
        // Leaves before earlierStars and starsSince are touched, so they go on describing the last
        // real change.
        if (stars == knownStars) return;
        // Updated before the check, so a loss is reported once and the lower total is the new
        // measure. The first count after a prepared start is a gain from 0.
        earlierStars = std::exchange(knownStars, stars);
        starsSince = engine::Time().real;
        // The permission is used up only when the total falls, since a gain ends the condition
        // before the exchange.
        Require(stars > earlierStars || std::exchange(mayLoseProgress, false), "progress was lost: {} stars became {}",
                earlierStars, stars);
    }

    void CheckWayOut() {
        // Set before looking for the way, so that being offline cannot be what blocks it.
        driver.device.online = true;
        const bool gotOut = navigator.MakeWayUntil([this] { return navigator.IsHome(); });
        Require(gotOut, "there is no way home {}", navigator.Whereabouts());
        Note("(home)");
    }

    void Note(std::string action) {
        if (driver.options.verbose) fmt::print(stderr, "{} at {:.2f}: {}\n", step, engine::Time().real, action);
        trail.push_back(std::move(action));
        if (trail.size() > TRAIL_LENGTH) trail.pop_front();
    }

    void Report(const std::string& fault) {
        ++faults;
        // The seed and the step tell where to find the fault again, and the trail shows what led
        // to it, oldest action first.
        fmt::print("seed {}, step {}: {}\n    after: {}\n", driver.options.seed, step, fault, fmt::join(trail, " "));
        std::fflush(stdout);
    }

    Driver driver;
    Navigator navigator;
    engine::RandomSource dice;
    std::deque<std::string> trail;
    int step = 0, faults = 0;
    int knownStars = 0, earlierStars = 0;
    double starsSince = -1;
    bool mayLoseProgress = false;
};

bool RunMonkeys(Options options, const Parameters& parameters) {
    const int steps = Arguments(parameters.at("--steps")).Int(), seeds = Arguments(parameters.at("--seeds")).Int();
    const std::vector<std::string> starts = engine::Split(parameters.at("--from"), ',');
    // Several seeds must not share one data folder.
    if (seeds > 1) options.dataDir.clear();
    // The seed itself picks the start: with "1_7,5_3", seed 6 starts at 1_7 and seed 7 at 5_3.
    const auto startOf = [&starts](std::uint64_t seed) { return starts[seed % starts.size()]; };

    const auto results = RunInParallel(seeds, [&](int i) {
        options.seed += i;
        // Whole division drops the remainder: 2000 steps among 3 seeds are 666 each, 1998 in all.
        return Monkey(options, startOf(options.seed)).Run(steps / seeds);
    });
    int stepsTaken = 0, faults = 0;
    for (int i = 0; i < seeds; ++i) {
        if (!results[i]) fmt::print("seed {} from \"{}\" crashed\n", options.seed + i, startOf(options.seed + i));
        // A crashed seed adds one fault and none of its steps.
        const std::string figures = results[i].value_or("0 1");
        Arguments counts(figures);
        stepsTaken += counts.Int();
        faults += counts.Int();
    }
    fmt::print("{} steps, {} faults\n", stepsTaken, faults);
    return faults == 0;
}

const Mode MONKEY("monkey", "Tap at random, press back, jump the clock, kill and restart",
                  {{"--steps", "How many in all", "2000"},
                   {"--from",
                    "Start with every key up to this level; the seed picks from a list such as 1_7,5_3. "
                    "\"5_3:max\" starts there with balances near the largest number"},
                   {"--seeds", "Share the steps among this many seeds, from --seed up", "1"}},
                  RunMonkeys);

}  // namespace
}  // namespace playtest
