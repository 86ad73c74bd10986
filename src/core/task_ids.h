/*
 * Gives names to the numeric row ids under which progress is reported, in two groups: daily tasks
 * from 33301 and achievements from 11101. The numbers have to agree with the configuration, so a
 * row that is renumbered there must change here too.
 */
#pragma once

/// The rows of "achievement_config" that the game reports progress on.
namespace core {

namespace DailyTaskId {
inline constexpr int ServeDishes = 33301;
inline constexpr int ServeCustomers = 33302;
inline constexpr int EarnGold = 33303;
inline constexpr int CollectHearts = 33304;
inline constexpr int UseIceCream = 33305;
inline constexpr int UseBoosters = 33306;
inline constexpr int BuyUpgrades = 33307;
inline constexpr int ReachTopUpgrade = 33308;
inline constexpr int ClaimIceCreamTruck = 33309;
inline constexpr int WatchVideos = 33310;
inline constexpr int BuyBoosters = 33311;
inline constexpr int DoubleWinReward = 33312;
inline constexpr int EarnKeys = 33313;
inline constexpr int WinStreak = 33314;
// `Combo5` is 33315 here but 11113 in `AchievementId`, and `UseIceCream` is in both groups as
// well. Write the namespace out, since the wrong one still compiles as a plain int.
inline constexpr int Combo5 = 33315;
inline constexpr int ThreeStars = 33316;
}  // namespace DailyTaskId

namespace AchievementId {
inline constexpr int DaysPlayed = 11101;
inline constexpr int Hearts = 11102;
inline constexpr int Customers = 11103;
inline constexpr int UseIceCream = 11104;
inline constexpr int UsePudding = 11105;
inline constexpr int UseInstantCook = 11106;
inline constexpr int UseDoubleCoin = 11107;
inline constexpr int UseAntiOvercook = 11108;
inline constexpr int UseAddCustomers = 11109;
inline constexpr int UseAddSeconds = 11110;
inline constexpr int Combo3 = 11111;
inline constexpr int Combo4 = 11112;
inline constexpr int Combo5 = 11113;
}  // namespace AchievementId

}  // namespace core
