/*
 * Holds a table of the ways to pay the player, written as scripts that lead up to a payment, make
 * it and collect it after a restart, together with the probes that tell what came of it. The
 * helpers at the top read the files as they lie on the disk, without asking the running game, and
 * the table's hasHappened and isInWindow functions are built on them. Count asks the live game
 * instead, except for the charges, which it takes from the store's file. The flags that a payment
 * names decide which preferences its tally includes.
 */
#include "playtest/payments.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "engine/json.h"
#include "platform/preferences.h"
#include "platform/string_record.h"

namespace playtest {
namespace {

// Decodes the save file itself, so the answer is what a kill at this moment would leave and not
// what the game holds in memory. A missing file is treated as empty text. The result can be empty,
// so callers test it before they look inside.
std::optional<core::GameData> SaveOn(const TestFiles& files) {
    const auto text = platform::DecodeStringRecord(files.OnDisk(core::DataController::FILE_NAME).value_or(""));
    // Two stages can come up empty: the record around the save may not decode, and only when it
    // does is its text parsed as JSON.
    return text ? engine::json::Parse<core::GameData>(*text) : std::nullopt;
}

/// A whole-number preference as the disk holds it, 0 when it holds none.
int PrefOnDisk(const TestFiles& files, const std::string& key) {
    // The last argument turns off the parser's exceptions. Text that is cut short or malformed
    // then gives a discarded value, which is not an object, so the check below handles it like a
    // file without the key. A missing file stands in as "{}".
    const auto stored = nlohmann::json::parse(files.OnDisk(platform::Preferences::FILE_NAME).value_or("{}"), nullptr, false);
    // The order of these tests matters: on a const JSON object, operator[] with an absent key is
    // undefined behaviour, so each contains must come before the lookup that relies on it.
    if (!stored.is_object() || !stored.contains("ints") || !stored["ints"].is_object()) return 0;
    const auto& ints = stored["ints"];
    // Only a JSON integer counts. {"ints":{"DiceEventNumberRound":1}} gives 1 for that key, while
    // 1.0, "1" or an absent key gives 0. A caller therefore can't tell a stored 0 from no entry at
    // all, which is enough for tests of the form "> 0".
    return ints.contains(key) && ints[key].is_number_integer() ? ints[key].get<int>() : 0;
}

// Asks only whether the key is there and not what it holds, so a key stored with an empty string
// still counts. A missing or unreadable file gives false, because the parser returns a discarded
// value instead of throwing.
bool HasStringPrefOnDisk(const TestFiles& files, const std::string& key) {
    const auto stored = nlohmann::json::parse(files.OnDisk(platform::Preferences::FILE_NAME).value_or("{}"), nullptr, false);
    return stored.is_object() && stored.contains("strings") && stored["strings"].is_object() &&
           stored["strings"].contains(key);
}

// Looks in the backend's own record, which is separate from the save, so it can be true while the
// save still lacks the grant. The gift_code payment uses that difference to recognise its window.
bool IsCodeSpent(const TestFiles& files, const std::string& code) {
    const auto record = nlohmann::json::parse(files.OnDisk("local/backend.json").value_or("{}"), nullptr, false);
    // Without a readable record that has a "used" array, no code counts as spent. The array test
    // also guards the iteration below, which expects a list of entries.
    if (!record.is_object() || !record.contains("used") || !record["used"].is_array()) return false;
    const auto& used = record["used"];
    // Entries carry a "code:" prefix, so asking for "ruby100" looks for the exact string
    // "code:ruby100". The comparison is case-sensitive, and the caller has to pass the spelling
    // that the record uses. Entries that are not strings simply don't match.
    return std::count(used.begin(), used.end(), "code:" + code) > 0;
}

}  // namespace

// Read from the ledger on the disk, so it needs no running game and can be asked between a kill
// and the next start. It serves twice: as the charges in a Tally, and as the test for whether a
// bought payment has come about.
int ChargesOn(const TestFiles& files) {
    const auto ledger = nlohmann::json::parse(files.OnDisk("store/pending.json").value_or("{}"), nullptr, false);
    // No ledger, an unreadable one or one without "payments" means that nothing has been charged,
    // so the result is 0 and the "> 0" tests in the table stay false.
    return ledger.is_object() && ledger.contains("payments") ? ledger["payments"].get<int>() : 0;
}

// The flags are printed as bare values in the order in which the payment names them. For the dice
// payment, "flags 2 32 0" would mean two normal dice, position 32 and round 0.
std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    return out << "gold " << tally.gold << ", ruby " << tally.ruby << ", stars " << tally.stars << ", charges "
               << tally.charges << ", items " << tally.items << ", flags " << fmt::format("{}", fmt::join(tally.flags, " "));
}

// Takes its figures from two places: gold, rubies, stars, items and flags from the game's memory,
// charges from the disk. A tally taken before anything is written can therefore show a grant that
// a kill would still undo. The payment is needed only for the names of its flags.
Tally Count(Driver& driver, const Payment& payment) {
    const auto& save = core::Data().GetGameData();
    // Gold and rubies are copied; the other numbers start at 0 through their default initializers,
    // which the sums below rely on.
    Tally tally{.gold = save.gold, .ruby = save.ruby};
    tally.charges = ChargesOn(driver.Files());
    // Adds up the state of all levels, so levels at 3, 2 and 1 give 6 stars. Only the total is
    // kept: one level gaining a star while another loses one would leave the tally equal.
    for (const auto& level : save.levelStates) tally.stars += level.level;
    // Quantities of different kinds are added together, so two of one item and three of another
    // give 5. A reward that draws its kind at random then still changes the tally by the same
    // amount.
    for (const auto& item : save.itemStates) tally.items += item.quantity;
    // Pushed in the order of payment.flags, one value for each name. Tally's equality compares
    // this list position by position, so two tallies are comparable only when they were counted
    // for the same payment.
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
                    // Level 1_4 is the one that this payment's pay script completes, and its setUp
                    // stops at 1_3, so a state above 0 can only come from the payment.
                    auto save = SaveOn(files);
                    // Either trace is enough: the key of the won level in the preferences, or the
                    // level's state in the save. This is a search through the raw text, so the key
                    // counts wherever it stands and whatever its value, and a preferences file
                    // that is missing is searched as empty text.
                    return files.OnDisk(platform::Preferences::FILE_NAME).value_or("").find(core::pref::WON_LEVEL) !=
                               std::string::npos ||
                           (save && save->GetLevelState(1, 4) > 0);
                },
        },
        Payment{
            .name = "dice",
            .setUp = "progress 2_2\njoin event dice\npref DiceEventCurrentPosition 32\nset gold 500\nhome",
            .pay = "tap play\nhome\ntap dice_event\nroll 4\ntap dice_roll\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\ntap dice_event\nwait 1\nif tappable reward_claim: tap reward_claim\nwait 1",
            .flags = {"DiceEventNumberNormalDice", "DiceEventCurrentPosition", "DiceEventNumberRound"},
            // The die is spent when the roll is saved; until then the player has it still.
            .hasHappened = [](const TestFiles& files) { return PrefOnDisk(files, "DiceEventNumberRound") > 0; },
        },
        Payment{
            .name = "pass_claim",
            .fixtures = {"short_pass"},
            .setUp = "progress 2_4\ninclude join_rotating_events\njoin event_pass 3\nset item.110000 0\nhome",
            .pay = "tap play\nhome\ntap event_pass\ntap claim_free_0\nwait 1",
            .collect = "tap play\nhome\ntap event_pass\nwait 1\nif tappable claim_free_0: tap claim_free_0\nwait 1",
            .flags = {"vip_item_status_0"},
        },
        Payment{
            .name = "lucky_spin",
            .setUp = "progress 1_7\npref last_monthly_login 20260615\npref HasShowLuckySpin 1\nhome",
            .pay = "tap play\nhome\ntap lucky_spin\ntap spin_free\nwait 1\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\ntap lucky_spin\nwait 1\nif tappable reward_claim: tap reward_claim\nwait 1",
            // The prize is drawn at the tap; a spin that never reached the disk is still there to take.
            .hasHappened = [](const TestFiles& files) { return HasStringPrefOnDisk(files, "TimeLineResetFreeSpin"); },
        },
        Payment{
            .name = "piggy_bank",
            .setUp = "progress 1_8\npref last_monthly_login 20260615\npref HasShowLuckySpin 1\nhome\n"
                     "set pbRuby 72",
            .pay = "tap play\nhome\ntap piggy_bank\nbuy piggy_buy\nwait 1\ntap reward_claim\nwait 1",
            // A payment that the store still owes waits for the piggy's own button.
            .collect = "tap play\nhome\nif tappable piggy_bank: tap piggy_bank\nwait 2\n"
                       "if tappable reward_claim: tap reward_claim\nwait 1",
            .hasHappened = [](const TestFiles& files) { return ChargesOn(files) > 0; },
        },
        Payment{
            .name = "vip_calendar",
            .setUp = "progress 1_9\nset ruby 0\nhome",
            .pay = "tap play\nhome\ntap shop\nscroll vip_tile\nbuy vip_buy\ntap reward_claim\nwait 1",
            // A payment that the store still owes is paid as soon as the shop opens, over its list.
            .collect = "tap play\nhome\ntap shop\nwait 2\nif tappable reward_claim: tap reward_claim\nwait 1",
            .flags = {"days_passed_vip", "daily_vip_reward_status_1"},
            .hasHappened = [](const TestFiles& files) { return ChargesOn(files) > 0; },
        },
        Payment{
            .name = "tasks_chest",
            .setUp = "progress 1_13\ntask 1 33301\ntask 2 33307\ntask 3 33310\ntask 4 33314\nhome\nfeed 33301 80\n"
                     "feed 33307 2\nfeed 33314 3\ntap tasks\ntap task_claim_1\ntap task_claim_2\ntap task_claim_4\nwait 1",
            // The chest's luck is the same each time: rubies, and five of them.
            .pay = "tap play\nhome\ntap tasks\nroll 20\nroll 5\ntap task_chest\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\ntap tasks\nwait 1\nroll 20\nroll 5\ntap task_chest\nwait 1\n"
                       "if tappable reward_claim: tap reward_claim\nwait 1",
        },
        Payment{
            .name = "ice_cream_truck",
            // The truck has filled for the time between its start and the payment's.
            .setUp = "progress 1_8\npref last_monthly_login 20260615\npref HasShowLuckySpin 1\nclock -20000\nhome\n"
                     "level 1_9\ncomplete\ntap continue\ntap ice_cream_intro\ntap ice_cream_claim_tutorial\n"
                     "tap ice_cream_upgrade_tutorial\nback\nhome",
            .pay = "tap play\nhome\ntap ice_cream\ntap ice_cream_claim\nwait 1",
            .collect = "tap play\nhome\ntap ice_cream\nwait 1\nif tappable ice_cream_claim: tap ice_cream_claim\nwait 1",
        },
        Payment{
            .name = "starter_pack",
            .setUp = "progress 1_5\nhome\nopen 1\ntap level_6\ninclude win_selected_level\nuntil visible starter_panel\n"
                     "tap starter_panel/Body/close\nhome\nset ruby 0",
            .pay = "tap play\nhome\ntap starter_pack\nbuy offer_buy\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\nif tappable starter_pack: tap starter_pack\nwait 2\n"
                       "if tappable reward_claim: tap reward_claim\nwait 1",
            .hasHappened = [](const TestFiles& files) { return ChargesOn(files) > 0; },
        },
        Payment{
            .name = "daily_offer",
            .setUp = "progress 1_6\nhome\nopen 1\ntap level_7\ninclude win_selected_level\nuntil visible daily_offer_panel\n"
                     "back\nhome\nset ruby 0\nset gold 0",
            .pay = "tap play\nhome\ntap daily_offer\nbuy buy_daily_card_0\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\nif tappable daily_offer: tap daily_offer\nwait 2\n"
                       "if tappable reward_claim: tap reward_claim\nwait 1",
            .hasHappened = [](const TestFiles& files) { return ChargesOn(files) > 0; },
        },
        Payment{
            .name = "december_calendar",
            .now = "2026-12-10T09:00:00",
            // Today's present is opened in the introduction; yesterday's costs a video.
            .setUp = "progress 1_10\npref last_monthly_login 20261210\npref HasShowLuckySpin 1\nrestart\nhome\nlevel 1_4\n"
                     "complete\ntap continue\nuntil visible december_intro\nset ruby 0\ntap december_intro\n"
                     "tap december_tutorial\ntap reward_claim\nwait 1\nhome",
            .pay = "tap play\nhome\ntap december_calendar\ntap december_day_9\nwatch ad\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\ntap december_calendar\ntap december_day_9\nwait 0.5\nif visible ad_close: watch ad\n"
                       "wait 1\nif tappable reward_claim: tap reward_claim\nwait 1",
            .flags = {"DaillyNoelDay_9"},
        },
        Payment{
            .name = "achievement",
            .setUp = "progress 1_13\nset ruby 0\nhome\nfeed 11101 5",
            .pay = "tap play\nhome\ntap tasks\ntap tab_achievements\ntap achievement_claim_11101\nwait 1",
            .collect = "tap play\nhome\ntap tasks\ntap tab_achievements\nwait 1\n"
                       "if tappable achievement_claim_11101: tap achievement_claim_11101\nwait 1",
        },
        Payment{
            .name = "shop_bundle",
            .setUp = "progress 1_9\nset ruby 0\nset gold 0\nhome",
            .pay = "tap play\nhome\ntap shop\nbuy buy_bundle_1\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\ntap shop\nwait 2\nif tappable reward_claim: tap reward_claim\nwait 1",
            .hasHappened = [](const TestFiles& files) { return ChargesOn(files) > 0; },
        },
        Payment{
            .name = "hearts",
            .fixtures = {"short_events"},
            // Two rows of the heart track are reached and wait to be paid.
            .setUp = "progress 2_5\ninclude join_every_event\npref HasShowCollectHeart 1\npref HasOpenCollectHeartFirst 1\n"
                     "pref ch_CountLevelPlay 13\nlevel 2_8 {\"objective\":[1,1,1],\"waves\":[\"1\",\"1\",\"1\"]}\nserve\n"
                     "include win_open_level\nhome\nset gold 0\nset ruby 0",
            .pay = "tap play\nhome\ntap heart_event\nuntil visible reward_claim\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\ntap heart_event\nwait 8\nif tappable reward_claim: tap reward_claim\nwait 1",
        },
        Payment{
            .name = "gift_code",
            .setUp = "progress 1_15\nset ruby 0\nhome",
            .pay = "tap play\ninclude open_gift_code\ntype RUBY100\ntap gift_code_redeem\ntap reward_claim\nwait 1",
            .collect = "allow error out of quota\ntap play\ninclude open_gift_code\ntype RUBY100\ntap gift_code_redeem\n"
                       "wait 1\nif tappable reward_claim: tap reward_claim\nwait 1",
            // The backend spends the code before it answers, and the grant lands in a commit of the game's after that.
            .window = "between the backend's record of the code and the commit of its grant",
            .isInWindow =
                [](const TestFiles& files) {
                    // The setUp sets rubies to 0, so a spent code beside a save with 0 rubies
                    // means that the backend has recorded the code and the grant has not been
                    // written. Once the grant is in the save, ruby is above 0 and the window is
                    // closed. A save that can't be decoded is not taken for the window, since
                    // nothing can be said of its rubies.
                    const auto save = SaveOn(files);
                    // The script types RUBY100, but the record is asked for the lower-case form.
                    return IsCodeSpent(files, "ruby100") && save && save->ruby == 0;
                },
        },
        Payment{
            .name = "ranking",
            // The ranking began two days before the payment, and has ended with the player first.
            .setUp = "progress 2_5\nclock -173000\ninclude join_every_event\npref HasShowSuperChef 1\n"
                     "pref spc_FirstTutorial 2\nhome\npoints 5000",
            .pay = "tap play\nhome\ntap chef_event\ntap chef_reward\ntap reward_claim\nwait 1",
            .collect = "tap play\nhome\nwait 1\nif tappable chef_event: tap chef_event\nwait 1\n"
                       "if tappable chef_reward: tap chef_reward\nwait 1\nif tappable reward_claim: tap reward_claim\nwait 1",
        }};

}  // namespace playtest
