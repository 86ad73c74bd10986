/*
 * Lets the bot play chosen restaurants from level 1 to the last and fails if a try is lost or an
 * error is logged. PlayLevels picks the chapters and hands each to its own RestaurantRun in
 * parallel, which plays the tries, buys upgrades between levels and answers with three counts in a
 * string. PlayLevels reads them back in the same order and adds them up, so the writer and the
 * reader of that string must change together.
 */
#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "engine/string_tools.h"
#include "playtest/bot/bot.h"
#include "playtest/mode.h"
#include "playtest/progress.h"

namespace playtest {
namespace {

using core::Data;
using core::RestaurantStore;

/// Takes the bot through one restaurant. It arrives with no gold, plays all the tries of a level before the next, and
/// buys the recommended upgrades with the gold of its first tries alone, so it is never richer than a player would be.
class RestaurantRun {
public:
    RestaurantRun(const Options& options, int chapter, double tapGap, bool listsWins)
        : driver(options), bot(driver, tapGap), chapter(chapter), listsWins(listsWins) {}

    /// Returns "WON LOST FAULTS".
    std::string Play() {
        EnsureLoaded();
        RestaurantStore& store = RestaurantStore::Of(chapter);
        const bool isEvent = core::IsEventChapter(chapter);
        for (int level = 1; level <= store.GetTotalLevelsPerRestaurant(chapter); ++level) {
            for (int stars = 0; stars < (isEvent ? 1 : core::MAX_STARS); ++stars) {
                PlayTry(level, stars);
                // Recorded whether the try was won or lost, so one loss does not hold up the rest.
                // After the try with stars 0 the level stands at 1, and the next try meets it
                // there.
                store.GetGameData().SetLevelState(chapter, level, stars + 1);
            }
            if (!isEvent) BuyUpgrades(level);
        }
        return fmt::format("{} {} {}", won, lost, faults);
    }

private:
    void PlayTry(int level, int stars) {
        const std::string name = fmt::format("{}_{} try {}", chapter, level, stars + 1);
        OpenKitchen(driver, {chapter, level});
        const LevelResult result = bot.PlayLevel();
        ++(result.won ? won : lost);
        if (result.won && stars == 0) gold += result.gold;
        if (!result.won || listsWins) {
            fmt::print("{} {}: {}, {} taps\n", result.won ? "won" : "lost", name, result.summary, result.taps);
        }
        // Errors count apart from the result, so a won try can still add faults, and they are
        // printed even when wins are not listed.
        for (const std::string& error : driver.TakeErrors()) {
            fmt::print("{}: {}\n", name, error);
            ++faults;
        }
        std::fflush(stdout);
    }

    /// Skips what is still locked, and saves up for the first thing that it cannot afford.
    void BuyUpgrades(int wonLevel) {
        const core::RestaurantData& restaurant = *Data().GetRestaurantById(chapter);
        // Steps are parted by '-', each with an id first and a target level last. Take
        // "7_1-8_1-7_2", both at level 0, 100 gold and prices of 60, 30 and 20: the first two are
        // bought, and the third ends the call with 10 gold left.
        for (const auto& step : engine::Split(restaurant.shopUpgradeProgress, '-')) {
            const auto parts = engine::Split(step, '_');
            const int id = engine::ParseInt(parts.front()).value_or(0);
            const core::MachineData* machine = restaurant.GetMachine(id);
            const core::IngredientData* ingredient = restaurant.GetIngredient(id);
            if (!machine && !ingredient) continue;
            const int owned = machine ? Data().GetMachineLevel(id) : Data().GetIngredientLevel(id);
            const bool isUnlocked = machine ? machine->IsUnlocked(wonLevel) : ingredient->IsUnlocked(wonLevel);
            // Passes over steps already owned and those more than one level ahead. A target that
            // is no number gives an empty optional, which never equals owned + 1.
            if (!isUnlocked || engine::ParseInt(parts.back()) != owned + 1) continue;

            const int price = machine ? machine->UpgradePrice() : ingredient->UpgradePrice();
            if (price > gold) return;
            gold -= price;
            machine ? Data().SetMachineLevel(id, owned + 1) : Data().SetIngredientLevel(id, owned + 1);
        }
    }

    // Declared before the bot, which is constructed from it.
    Driver driver;
    Bot bot;
    int chapter;
    bool listsWins;
    // The run's own purse, apart from the balance in Data(): PlayTry adds to it and BuyUpgrades
    // takes from it.
    int gold = 0;
    int won = 0, lost = 0, faults = 0;
};

/// The longest first, so that the last to finish is a short one.
std::vector<int> AllChapters(const Options& options) {
    const Driver driver(options);
    EnsureLoaded();
    std::vector<int> chapters;
    for (const auto& restaurant : Data().Restaurants()) chapters.push_back(restaurant.id);
    for (const auto& restaurant : core::EventDataController::Instance().Restaurants())
        chapters.push_back(restaurant.id);
    // Sorts by the number of levels; chapters with equally many keep the order in which they were
    // listed.
    std::ranges::stable_sort(chapters, std::greater(), [](int chapter) {
        return RestaurantStore::Of(chapter).GetTotalLevelsPerRestaurant(chapter);
    });
    return chapters;
}

bool PlayLevels(Options options, const Parameters& parameters) {
    options.dataDir.clear();  // every restaurant starts from a fresh install
    const double tapGap = Arguments(parameters.at("--tap-gap")).Number();
    const std::string& only = parameters.at("--chapter");
    const std::vector<int> chapters = only.empty() ? AllChapters(options) : std::vector{Arguments(only).Int()};
    const bool listsWins = parameters.at("--list") == "all";

    const auto results = RunInParallel(
        int(chapters.size()), [&](int i) { return RestaurantRun(options, chapters[i], tapGap, listsWins).Play(); });
    int won = 0, lost = 0, faults = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!results[i]) fmt::print("restaurant {} could not be played to its end\n", chapters[i]);
        // A run without a result counts as one fault, so the mode fails even if all the others
        // won.
        const std::string figures = results[i].value_or("0 0 1");
        Arguments counts(figures);
        won += counts.Int();
        lost += counts.Int();
        faults += counts.Int();
    }
    fmt::print("{} won, {} lost\n", won, lost);
    // Requiring a win keeps a run that played nothing from passing.
    return won > 0 && lost == 0 && faults == 0;
}

const Mode LEVELS("levels", "Let the bot play every level at every try",
                  {{"--chapter", "Only this restaurant"},
                   {"--tap-gap", "Seconds between the bot's taps", "0.35"},
                   {"--list", "Which tries get a line: lost, or all", "lost"}},
                  PlayLevels);

}  // namespace
}  // namespace playtest
