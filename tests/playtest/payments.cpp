#include "playtest/payments.h"

#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "engine/json.h"
#include "platform/preferences.h"
#include "platform/string_record.h"

namespace playtest {
namespace {

std::optional<core::GameData> SaveOn(const TestFiles& files) {
    const auto text = platform::DecodeStringRecord(files.OnDisk(core::DataController::FILE_NAME).value_or(""));
    return text ? engine::json::Parse<core::GameData>(*text) : std::nullopt;
}

}  // namespace

int ChargesOn(const TestFiles& files) {
    const auto ledger = nlohmann::json::parse(files.OnDisk("store/pending.json").value_or("{}"), nullptr, false);
    return ledger.is_object() && ledger.contains("payments") ? ledger["payments"].get<int>() : 0;
}

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    return out << "gold " << tally.gold << ", ruby " << tally.ruby << ", stars " << tally.stars << ", charges "
               << tally.charges << ", items " << tally.items << ", flags " << fmt::format("{}", fmt::join(tally.flags, " "));
}

Tally Count(Driver& driver, const Payment& payment) {
    const auto& save = core::Data().GetGameData();
    Tally tally{.gold = save.gold, .ruby = save.ruby};
    tally.charges = ChargesOn(driver.Files());
    for (const auto& level : save.levelStates) tally.stars += level.level;
    for (const auto& item : save.itemStates) tally.items += item.quantity;
    for (const auto& flag : payment.flags) tally.flags.push_back(platform::Prefs().GetInt(flag));
    return tally;
}

// A player who finds the reward unpaid after the start takes it again, so the collecting steps are careful to do
// only what a player could.
const std::vector<Payment> PAYMENTS{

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
            .hasHappened = [](const TestFiles& files) { return ChargesOn(files) > 0; },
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
                [](const TestFiles& files) {
                    auto save = SaveOn(files);
                    return files.OnDisk(platform::Preferences::FILE_NAME).value_or("").find(core::pref::WON_LEVEL) !=
                               std::string::npos ||
                           (save && save->GetLevelState(1, 4) > 0);
                },
        }};

}  // namespace playtest
