// Each way of paying the player, killed at every change that reaches the disk in turn, and started again: whatever
// the instant, the reward is paid exactly once and nothing else is lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "engine/json.h"
#include "engine/string_tools.h"
#include "platform/preferences.h"
#include "platform/string_record.h"
#include "playtest/script.h"

namespace {

namespace fs = std::filesystem;
using playtest::Driver;

struct Payment {
    const char* name;
    std::vector<std::string> fixtures;
    /// Played once; every run starts from the folder that it leaves.
    const char* setUp;
    /// Killed at each of its changes of the disk. It begins on the login screen.
    const char* pay;
    /// After the start that follows the kill: takes what is still there to take, as a player would.
    const char* collect;
    /// Preferences that stand for what was paid.
    std::vector<std::string> flags;
    /// Whether the disk says that the payment has come about; until then a kill may leave it unmade, as a purchase
    /// that the store has not charged or a level whose end has not been saved. None: it has from the start.
    bool (*hasHappened)(const playtest::TestFiles&) = nullptr;
};

/// The stand-in store's count of the payments it took.
int ChargesOn(const playtest::TestFiles& files) {
    const auto ledger = nlohmann::json::parse(files.OnDisk("store/pending.json").value_or("{}"), nullptr, false);
    return ledger.is_object() && ledger.contains("payments") ? ledger["payments"].get<int>() : 0;
}

std::optional<core::GameData> SaveOn(const playtest::TestFiles& files) {
    const auto text = platform::DecodeStringRecord(files.OnDisk(core::DataController::FILE_NAME).value_or(""));
    return text ? engine::json::Parse<core::GameData>(*text) : std::nullopt;
}

/// What the player owns.
struct Tally {
    int gold = 0, ruby = 0, stars = 0;
    int charges = 0;  ///< what the store has been paid
    int items = 0;    ///< all kinds together, for a box may give any booster
    std::vector<int> flags;

    bool operator==(const Tally&) const = default;
};

void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    return out << "gold " << tally.gold << ", ruby " << tally.ruby << ", stars " << tally.stars << ", charges "
               << tally.charges << ", items " << testing::PrintToString(tally.items) << ", flags "
               << testing::PrintToString(tally.flags);
}

class Kill : public testing::TestWithParam<Payment> {
protected:
    void SetUp() override {
        Driver driver(Options(setUpFolder.Path()));
        Play(driver, GetParam().setUp);
        driver.Shutdown();
    }

    playtest::Options Options(const fs::path& folder) const {
        return {.dataDir = folder, .fixtures = GetParam().fixtures};
    }

    static void Play(Driver& driver, std::string_view script) { playtest::RunScript(driver, script, GetParam().name); }

    Tally Count(Driver& driver) const {
        const auto& save = core::Data().GetGameData();
        Tally tally{.gold = save.gold, .ruby = save.ruby};
        tally.charges = ChargesOn(driver.Files());
        for (const auto& level : save.levelStates) tally.stars += level.level;
        for (const auto& item : save.itemStates) tally.items += item.quantity;
        for (const auto& flag : GetParam().flags) tally.flags.push_back(platform::Prefs().GetInt(flag));
        return tally;
    }

    /// Pays with a kill at that change of the disk (none: after the whole payment), starts again and collects.
    /// The tally, and whether the payment had come about by the kill.
    std::pair<Tally, bool> PayKilledAt(std::optional<int> step, int* steps = nullptr,
                                       std::string_view pay = GetParam().pay) {
        playtest::TemporaryFolder folder;
        fs::copy(setUpFolder.Path(), folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Driver driver(Options(folder.Path()));
        const int start = driver.Files().steps;
        if (step) driver.Files().crashAt = start + *step;
        for (const std::string& line : engine::Split(pay, '\n')) {
            if (driver.Files().frozen) break;  // the process is dead
            try {
                playtest::RunScript(driver, line, GetParam().name, [&](const std::string& error) {
                    if (!driver.Files().frozen) throw playtest::Failure(error);
                });
            } catch (const playtest::Failure&) {
                if (!driver.Files().frozen) throw;
            }
        }
        if (steps) *steps = driver.Files().steps - start;
        driver.Kill();
        // The start has finished what the kill cut short, and has not yet loaded the save.
        const bool hasHappened = !GetParam().hasHappened || GetParam().hasHappened(driver.Files());
        Play(driver, GetParam().collect);
        return {Count(driver), hasHappened};
    }

    playtest::TemporaryFolder setUpFolder;
};

TEST_P(Kill, AtAnyInstantPaysOnceAndLosesNothing) {
    int steps = 0;
    const auto [paid, hasHappened] = PayKilledAt(std::nullopt, &steps);
    ASSERT_TRUE(hasHappened);
    ASSERT_GT(steps, 0) << "the payment wrote nothing";
    // Collecting alone takes what was always there to take, so then the two are alike.
    const Tally unmade = PayKilledAt(std::nullopt, nullptr, "tap play").first;
    if (GetParam().hasHappened) {
        ASSERT_NE(paid, unmade);
    }
    int unmadeKills = 0;
    for (int step = 1; step <= steps; ++step) {
        const auto [found, hasHappenedThen] = PayKilledAt(step);
        EXPECT_EQ(found, hasHappenedThen ? paid : unmade)
            << "after a kill at change " << step << " of " << steps << (hasHappenedThen ? ", paid" : ", unpaid");
        unmadeKills += !hasHappenedThen;
    }
    if (GetParam().hasHappened) {
        EXPECT_LT(unmadeKills, steps) << "no kill came after the payment";
    }
}

// A player who finds the reward unpaid after the start takes it again, so the collecting steps are careful to do
// only what a player could.
INSTANTIATE_TEST_SUITE_P(
    Payments, Kill,
    testing::Values(
        Payment{
            .name = "daily_reward",
            .setUp = "progress 1_4\nhome\nlevel 1_5\ncomplete\ntap continue\nuntil visible daily_reward_panel",
            .pay = "tap play\nhome\ntap side_menu_button\ntap daily_reward\ntap daily_claim\nwait 1\ntap reward_claim\n"
                   "wait 1",
            .collect = "tap play\nhome\ntap side_menu_button\ntap daily_reward\nwait 1\n"
                       "if tappable daily_claim: tap daily_claim\nwait 1",
            .flags = {"received_progress"},
        },
        Payment{
            .name = "purchase",
            .setUp = "progress 1_5\nhome",
            .pay =
                "tap play\nhome\ntap ruby_counter\ntap buy_rubies_2\ntap store_buy\nuntil visible reward_panel\nwait 1",
            .collect = "tap play\nwait 4",
            .hasHappened = [](const playtest::TestFiles& files) { return ChargesOn(files) > 0; },
        },
        Payment{
            .name = "quest",
            .fixtures = {"short_quests"},
            .setUp = "progress 1_15\nhome\nlevel 2_1\ninclude win_open_level\nuntil stars.2_1 1\nlevel 2_2\n"
                     "include win_open_level\nuntil stars.2_2 1\nlevel 2_3\ninclude win_open_level\n"
                     "until stars.2_3 1\nhome",
            .pay = "tap play\nhome\ntap quests\ntap quest_claim_1\nwait 1",
            .collect = "home\ntap quests\nwait 1\nif tappable quest_claim_1: tap quest_claim_1\nwait 1",
        },
        Payment{
            .name = "key_box",
            .setUp = "progress 1_6\nhome\nopen 1\ntap level_7\ninclude win_selected_level\ndismiss\n"
                     "if tappable restaurant_1: open 1\nuntil label 7/7",
            .pay = "tap play\nhome\nopen 1\nscroll key_box\ntap key_box\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\nopen 1\nwait 2\nscroll key_box\nif label 7/7: tap key_box\nwait 1\n"
                       "if tappable reward_claim: tap reward_claim\nwait 1",
        },
        Payment{
            .name = "won_level",
            .setUp = "progress 1_3\nhome",
            .pay = "tap play\nhome\nlevel 1_4\ncomplete\ntap continue\nuntil gold > 0\nwait 1",
            .collect = "tap play\nhome\nwait 2",
            .flags = {"DiceEventNumberNormalDice"},
            .hasHappened =
                [](const playtest::TestFiles& files) {
                    auto save = SaveOn(files);
                    return files.OnDisk(platform::Preferences::FILE_NAME).value_or("").find(core::pref::WON_LEVEL) !=
                               std::string::npos ||
                           (save && save->GetLevelState(1, 4) > 0);
                },
        }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
