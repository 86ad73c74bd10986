#include "core/pref_table.h"

#include <limits>
#include <string>
#include <vector>

#include "core/data/save_table.h"
#include "core/item_type.h"
#include "core/pref_keys.h"

namespace core {
namespace {

using engine::json::Kind;
using engine::json::Row;

constexpr double INT_MOST = std::numeric_limits<int>::max();

/// What an integer preference holds.
struct Range {
    double least, most;
};
constexpr Range FLAG{0, 1};        ///< set or not
constexpr Range COUNT{0, INT_MOST};  ///< a count, a stamp in seconds, a day's number, an id
constexpr Range OR_NONE{-1, INT_MOST};  ///< the same, or -1 for none yet
constexpr Range STEP{0, 4};        ///< a lesson, a box or a reward that goes through a few steps

constexpr Range STAMP{EARLIEST_STAMP, INT_MOST};  ///< an instant in seconds since 2000

struct Ints {
    Range range;
    std::vector<std::string> keys;
};

/// The seasonal packs, by the code that their keys start with.
constexpr const char* SEASONS[] = {"vd", "wd", "ed", "etd", "fd", "md", "ne", "usd", "lmd", "cbd", "icd", "hld", "sd",
                                   "lunaryear", "tgd", "bfd"};

/// Every integer key that the game sets, by what it holds. `#` stands for a number in a key: a restaurant, a day, a
/// piece, a pack; `*` for the rest of a key made of a product's or a purchase's id.
const Ints INTS[] = {
    {FLAG,
     {pref::HAS_BUY_STARTER_PACK, pref::STARTER_PACK_OPEN,
      pref::CAN_SHOW_UPGRADE, pref::OPEN_FULL_PIGGY, pref::IS_ICE_TUT, pref::BBQ_EVENT_FINISH, pref::HAS_SHOW_BBQ_INTRO,
      pref::HAS_SHOW_SUPER_CHEF, pref::SPC_DONE_EVENT, pref::HAS_SHOW_DICE_EVENT, pref::OH_DONE_EVENT,
      pref::HAS_SHOW_COLLECT_HEART, pref::CH_DONE_EVENT, pref::HAS_SHOW_COLLECT_PUZZLE, pref::PZ_DONE_EVENT,
      pref::CAN_COLLECT_PUZZLE, pref::HAS_SHOW_EVENT_PASS, pref::EP_TRACK_COMPLETE, pref::EP_DONE_EVENT,
      pref::EP_BUY_PACK, pref::EP_SET_ACTIVE_FALSE, pref::HAS_SHOW_CHRISTMAS_NIGHT, pref::CN_TRACK_COMPLETE,
      pref::CN_DONE_EVENT, pref::CN_BUY_PACK, pref::CN_SET_ACTIVE_FALSE, pref::HAS_SHOW_EASTER_EP,
      pref::ET_TRACK_COMPLETE, pref::ET_DONE_EVENT, pref::ET_BUY_PACK, pref::ET_SET_ACTIVE_FALSE, pref::REWARD_FIRSTLY,
      "RewardFirstly_Easter", "first_iap", "gdpr", "gdprnew", "TutFisrtDaillyNoel", "Daily_Noel_Panel_tut",
      "HasShowLuckySpin", "isFirstTut_ice", "HasDisableLocker", "isFirstShowSelecLevel", "showDailyoffer",
      "watched_daily_ads", "DailyOffer#", "ShowXYZ", "IsCollelctDoneEventSuperChef", "HasTutChefNoti",
      "HasFirstEvent2day", "FirstTimeStartEvent2Day", "HasShowSpinEvent", "CanCollect_CH",
      "HasOpenCollectHeartFirst", "HasShowPic#", "DiceEventMap#IsCurrentMap", "DiceEventMap#Opened",
      "DiceEventSpecialReward#HasBeenReceived", "SpinEventSpecialReward#", "DoneOpen_#", "DiceEventFirstTutorialShowed",
      "DiceEventSecondTutorialShowed", "FirstTimeInitGameEvent", "quest_reward_state", "music_audio", "sfx_audio",
      "vibrations", "close_ruby_upgrade", "isFirstUnlock#", "box_open#", "has_bought_sw_#",
      "DaillyNoelDay_#", "daily_vip_reward_status_#", "monthly_reward_status_#", "com.griddlerush.*", "iap_granted_*",
      "has_buy_*", "HasShow*", "isShowFullPiggy", "ep_PassRw_#", "cn_PassRw_#", "et_PassRw_#"}},
    // A lesson that is due, then shown; a reward that is reached, then claimed; the steps of a box or a harvest.
    {STEP,
     {pref::MYSTERY_BOX_1_2, pref::FIRST_LOSE_ORANGE_HARVEST, pref::HAS_SHOW_ORANGE_HARVEST, pref::OH_CLAIMED_BOXES,
      pref::EP_ENERGY_REVERT, pref::CN_ENERGY_REVERT, pref::ET_ENERGY_REVERT, "EnergyRevertETD", "ep_FirstTutorial",
      "cn_FirstTutorial",
      "et_FirstTutorial", "oh_FirstTutorial", "ch_FirstTutorial", "pz_FirstTutorial", "spc_FirstTutorial",
      "pz_claimReward", "ch_VipItemStatus#", "free_item_status_#", "vip_item_status_#", "cn_free_item_status_#",
      "cn_vip_item_status_#", "et_free_item_status_#", "et_vip_item_status_#", "DailyNoelCoating#"}},
    {{double(DEFAULT_MAX_ENERGY), double(RAISED_MAX_ENERGY)}, {pref::MAX_ENERGY}},
    {{1, 3}, {pref::LOGIN_TYPE}},
    // Set to -1 as a login starts, and to 1 once it has changed who plays.
    {{-1, 1}, {pref::ACCOUNT_STATUS_CHANGED}},
    {{0, 5}, {"rating"}},
    // The tries at a level's next star, as "restaurant.level" followed by the star.
    {COUNT, {"#.#"}},
    {OR_NONE, {"last_vip_login", "event_res_reward_progress_#", pref::CURRENT_EVENT_2_DAY}},
    {COUNT,
     {pref::DAY_OF_YEAR, pref::DAY_PLAYED, pref::TOTAL_WATCHED_ADS, pref::USER_IAP_VALUE, pref::WIN_COMBO_DAILY_TASK,
      pref::SHOWOFF_SKIN, pref::RES_REWARD_PREFIX + std::string("#"), pref::WON_GOLD, pref::WON_RUBY,
      pref::FULL_KEY_BOX_PREFIX + std::string("#"), pref::ZONE_INDEX, pref::RES_INDEX,
      pref::POINT_USER, pref::DICE_EVENT_NORMAL_DICE, pref::OH_COUNT_LEVEL_PLAY,
      pref::OH_COUNT_LEVEL_LOSE, pref::CH_COUNT_LEVEL_PLAY, pref::PZ_COUNT_LEVEL_PLAY, pref::EP_COUNT_LEVEL_PLAY,
      pref::EP_LEVEL_REWARD, pref::CN_COUNT_LEVEL_PLAY, pref::CN_LEVEL_REWARD, pref::ET_COUNT_LEVEL_PLAY,
      pref::ET_LEVEL_REWARD, "pz_CountLevelLose", "ch_level_reward", "RankUser", "RankUser_Cache",
      "Day_Cache_SuperChef", "CurrentChapter", "DiceEventCurrentPosition", "DiceEventNumberIAPDice",
      "DiceEventNumberRound", "DiceEventMap#BaseCoinAmount", "SpinEvent*", "current_level", "switch_zone_index",
      "user_property_level", "user_property_event", "days_played", "retent_date", "ads_reward_day",
      "ads_reward_progress", "received_ads_progress", "weekly_reward_progress",
      "received_progress", "last_received_date", "last_monthly_login", "days_passed_monthly", "days_passed_vip",
      "unclaimed_minutes_#"}},
    {STAMP,
     {pref::FIRST_TIME_START_BBQ_EVENT, pref::FIRST_TIME_START_DICE_EVENT, "FirstTimeStartSpinEvent", "TimeStart*",
      "TimePurchasePackBBQ#", "FirstTimeOpenBBQEventPackPanel"}},
};

const char* const FLOATS[] = {pref::STARTER_PACK, pref::FLASH_SALE_WAIT, pref::FLASH_SALE, "pack_timestamp",
                              "starter_pack_timestamp", "quest_timestamp", "helper_timestamp", "first_run_timestamp",
                              "ep_hash", "cn_hash", "et_hash", "oh_hash", "ch_hash", "pz_hash", "spc_hash",
                              "time_stamp_*"};

const char* const STRINGS[] = {pref::ATH_USER_ID, pref::CLOUD_SYNC, pref::AB_TESTING, pref::RATE_CONFIG,
                               pref::WON_LEVEL, "AppleUserId", "TimeLineResetFreeSpin", "LastPlayDate",
                               "interface_language", "language_code", "first_date", "DiceEventMap#SavedData"};

}  // namespace

engine::json::Table PreferenceTable() {
    engine::json::Table table;
    for (const Ints& ints : INTS) {
        for (const std::string& key : ints.keys) {
            table.Add(Row{.place = ".ints." + key, .least = ints.range.least, .most = ints.range.most});
        }
    }
    std::vector<std::string> floats(std::begin(FLOATS), std::end(FLOATS));
    for (const std::string code : SEASONS) {
        // When the pack's showing ends, and whether it was bought, and its packs bought one by one.
        floats.push_back(code + "_pack");
        table.Add(Row{.place = ".ints." + code + "#", .least = 0, .most = 1});
    }
    for (const std::string& key : floats) {
        table.Add(Row{.place = ".floats." + key, .kind = Kind::Number, .least = EARLIEST_STAMP, .most = LATEST_STAMP});
    }
    for (const std::string key : STRINGS) table.Add(Row{.place = ".strings." + key, .kind = Kind::Text});
    return table;
}

}  // namespace core
