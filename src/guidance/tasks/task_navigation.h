#pragma once

/// Where the "Go" of a task or an achievement leads. All of it runs on the home screen.
namespace guidance {

/// The values of `TypeNavigationGo` beyond the restaurants' own numbers.
enum class Destination { HighestRestaurant = 18, BoosterShop, VideoTrack, IceCreamTruck, Upgrades };

/// An unknown type leads nowhere.
void Navigate(int type);

/// These load the home screen anew when the restaurant lies in another zone.
void OpenResByID(int idRes);
void OpenMaxRes();
void OpenMaxUpgrade();

}  // namespace guidance
