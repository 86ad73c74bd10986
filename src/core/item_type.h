#pragma once

#include <array>

namespace core {

/// Ids of the items and boosters. They are plain numbers because saves, offers and rewards mix them with `RewardId`.
namespace ItemType {
inline constexpr int Anti_OverCook = 100000;
inline constexpr int Add_Customers = 100100;
inline constexpr int Add_Seconds = 100200;
inline constexpr int Second_Chance = 100300;
inline constexpr int Pudding = 101000;
inline constexpr int IceCream = 102000;
inline constexpr int Double_Coin = 110000;
inline constexpr int Instant_Cook = 120000;
inline constexpr int AutoServe = 130000;

inline constexpr std::array ALL{Anti_OverCook, Double_Coin,   Instant_Cook, AutoServe, Add_Customers,
                                Add_Seconds,   Second_Chance, Pudding,      IceCream};
}  // namespace ItemType

/// Ids that reward lists use for what is not an item.
namespace RewardId {
inline constexpr int Gold = 100400;
inline constexpr int Ruby = 100500;
// The amounts of these four are minutes.
inline constexpr int UnlimitedEnergy = 100600;
inline constexpr int UnlimitedAntiOvercook = 100700;
inline constexpr int UnlimitedInstantCook = 100800;
inline constexpr int UnlimitedAutoServe = 100900;
/// Raises the energy cap to `RAISED_MAX_ENERGY`.
inline constexpr int EnergyCap = 121212;
inline constexpr int EventPassSkin = 310000;
inline constexpr int DecemberSkin = 320000;
inline constexpr int SpringSkin = 330000;
}  // namespace RewardId

inline constexpr int DEFAULT_MAX_ENERGY = 5;
inline constexpr int RAISED_MAX_ENERGY = 8;

}  // namespace core
