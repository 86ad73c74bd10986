#pragma once

/// The preference keys that more than one folder reads or writes. Flags are integers, 1 when set.
namespace core::pref {

// Account
inline constexpr const char* LOGIN_TYPE = "LOGIN_TYPE";
inline constexpr const char* ATH_USER_ID = "ath_user_id";
inline constexpr const char* ACCOUNT_STATUS_CHANGED = "account_status_changed";
/// JSON: the cloud copy as this device last read or wrote it, which tells whether another device has pushed since.
inline constexpr const char* CLOUD_SYNC = "cloud_sync";

// Progress and offers
inline constexpr const char* MAX_ENERGY = "MAX_ENERGY";
inline constexpr const char* MYSTERY_BOX_1_2 = "MysteryBox1_2";
inline constexpr const char* DAY_OF_YEAR = "day_of_year";
inline constexpr const char* DAY_PLAYED = "DayPlayed";
inline constexpr const char* TOTAL_WATCHED_ADS = "total_watched_ads";
inline constexpr const char* USER_IAP_VALUE = "user_iap_value";
/// A float: when the offer began, in seconds since 2000 (UTC).
inline constexpr const char* STARTER_PACK = "starter_pack";
inline constexpr const char* HAS_BUY_STARTER_PACK = "has_buy_starter_pack";
/// The starter offer has taken a live event's turn, and hands it back when it closes.
inline constexpr const char* STARTER_PACK_OPEN = "starter_pack_open";
inline constexpr const char* WIN_COMBO_DAILY_TASK = "WinComboDailyTask";
inline constexpr const char* AB_TESTING = "ABtesting_data";
inline constexpr const char* RATE_CONFIG = "rate_config";
inline constexpr const char* SHOWOFF_SKIN = "showoff_skin";
inline constexpr const char* CAN_SHOW_UPGRADE = "CanShowUpgrade";
inline constexpr const char* OPEN_FULL_PIGGY = "open_full_piggy";
inline constexpr const char* IS_ICE_TUT = "Is_Ice_Tut";
/// Followed by the restaurant's number.
inline constexpr const char* RES_REWARD_PREFIX = "res_reward";
/// The level just won, as "chapter_level", with the gold and rubies it brings, until the home screen credits them.
inline constexpr const char* WON_LEVEL = "won_level";
inline constexpr const char* WON_GOLD = "won_gold";
inline constexpr const char* WON_RUBY = "won_ruby";
/// Followed by the restaurant's number: the last level of a segment whose full key box is still to be opened.
inline constexpr const char* FULL_KEY_BOX_PREFIX = "full_key_box_";

// The menus
inline constexpr const char* ZONE_INDEX = "zone_index";
inline constexpr const char* RES_INDEX = "res_Index_Navigation";
inline constexpr const char* FLASH_SALE_WAIT = "fs_waittime";
inline constexpr const char* FLASH_SALE = "FLASH_SALE";
inline constexpr const char* BBQ_EVENT_FINISH = "BBQEventFinish";
inline constexpr const char* HAS_SHOW_BBQ_INTRO = "HasShowBBQEventIntroPopup";
inline constexpr const char* FIRST_TIME_START_BBQ_EVENT = "FirstTimeStartBBQEvent";

// Rotating events
inline constexpr const char* CURRENT_EVENT_2_DAY = "Event2DayData";
inline constexpr const char* HAS_SHOW_SUPER_CHEF = "HasShowSuperChef";
inline constexpr const char* SPC_DONE_EVENT = "spc_done_event";
inline constexpr const char* POINT_USER = "PointUser";
inline constexpr const char* HAS_SHOW_DICE_EVENT = "HasShowDiceEvent";
inline constexpr const char* FIRST_TIME_START_DICE_EVENT = "FirstTimeStartDiceEvent";
inline constexpr const char* DICE_EVENT_NORMAL_DICE = "DiceEventNumberNormalDice";
inline constexpr const char* HAS_SHOW_ORANGE_HARVEST = "HasShowOrangeHarvest";
inline constexpr const char* OH_DONE_EVENT = "oh_DoneEvent";
inline constexpr const char* OH_COUNT_LEVEL_PLAY = "oh_CountLevelPlay";
inline constexpr const char* OH_COUNT_LEVEL_LOSE = "oh_CountLevelLose";
inline constexpr const char* OH_CLAIMED_BOXES = "of_claimReward";
inline constexpr const char* FIRST_LOSE_ORANGE_HARVEST = "FirstLoseOrangeHarvest";
inline constexpr const char* HAS_SHOW_COLLECT_HEART = "HasShowCollectHeart";
inline constexpr const char* CH_DONE_EVENT = "ch_done_event";
inline constexpr const char* CH_COUNT_LEVEL_PLAY = "ch_CountLevelPlay";
inline constexpr const char* HAS_SHOW_COLLECT_PUZZLE = "HasShowCollectPuzzle";
inline constexpr const char* PZ_DONE_EVENT = "pz_DoneEvent";
inline constexpr const char* PZ_COUNT_LEVEL_PLAY = "pz_CountLevelPlay";
inline constexpr const char* CAN_COLLECT_PUZZLE = "CanCollectPuzzle";

// Passes
inline constexpr const char* HAS_SHOW_EVENT_PASS = "HasShowEventPass";
inline constexpr const char* EP_COUNT_LEVEL_PLAY = "ep_CountLevelPlay";
inline constexpr const char* EP_TRACK_COMPLETE = "DONE_254_EVENT_PASS";
inline constexpr const char* EP_ENERGY_REVERT = "EnergyRevert";
inline constexpr const char* EP_DONE_EVENT = "ep_done_event";
inline constexpr const char* EP_BUY_PACK = "ep_BuyPack";
inline constexpr const char* EP_SET_ACTIVE_FALSE = "EP_Set_Active_False";
inline constexpr const char* EP_LEVEL_REWARD = "level_reward";
inline constexpr const char* HAS_SHOW_CHRISTMAS_NIGHT = "HasShowChristmasNight";
inline constexpr const char* CN_COUNT_LEVEL_PLAY = "cn_CountLevelPlay";
inline constexpr const char* CN_TRACK_COMPLETE = "DONE_254_EVENT_CN";
inline constexpr const char* CN_ENERGY_REVERT = "EnergyRevertCN";
inline constexpr const char* CN_DONE_EVENT = "cn_done_event";
inline constexpr const char* CN_BUY_PACK = "cn_BuyPack";
inline constexpr const char* CN_SET_ACTIVE_FALSE = "CN_Set_Active_False";
inline constexpr const char* CN_LEVEL_REWARD = "cn_level_reward";
inline constexpr const char* HAS_SHOW_EASTER_EP = "HasShowEasterEP";
inline constexpr const char* ET_COUNT_LEVEL_PLAY = "et_CountLevelPlay";
inline constexpr const char* ET_TRACK_COMPLETE = "DONE_254_EVENT_ET";
inline constexpr const char* ET_ENERGY_REVERT = "EnergyRevertET";
inline constexpr const char* ET_DONE_EVENT = "et_done_event";
inline constexpr const char* ET_BUY_PACK = "et_BuyPack";
inline constexpr const char* ET_SET_ACTIVE_FALSE = "ET_Set_Active_False";
inline constexpr const char* ET_LEVEL_REWARD = "et_level_reward";
inline constexpr const char* REWARD_FIRSTLY = "RewardFirstly";

}  // namespace core::pref
