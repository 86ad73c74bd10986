#pragma once

#include <string>

/// The events run on the device's local clock, in seconds since 2000.
namespace events {

inline constexpr int TWO_DAYS = 172'800;

double Now();
/// Whole seconds, as the integer stamps hold them.
int NowStamp();

/// A personal end is stored as a float, which is coarse, so it is only ever compared and subtracted as a double.
double StoredInstant(const char* key);
void StoreInstant(const char* key, double instant);

/// The ways of writing the time left.
namespace countdown {

/// " 01d 02h", " 02h 03m" or " 03m 04s".
std::string TwoUnits(double seconds);
/// " 01d02h", " 02h03m" or " 03m04s".
std::string TwoUnitsTight(double seconds);
/// " 26h 03m" or " 03m 04s".
std::string Hours(double seconds);
/// " 26h 03m 04s" or " 03m 04s".
std::string HoursInFull(double seconds);
/// "01d02h03m" or "02h03m04s".
std::string ThreeUnits(double seconds);
/// " 01d02h03m", " 02h03m04s" or " 03m04s".
std::string UpToThreeUnits(double seconds);
/// " 26:03:04" or " 03:04".
std::string Digital(double seconds);
/// " 01d:02h:03m:04s", " 02h:03m:04s" or " 03m:04s".
std::string WithColons(double seconds);

}  // namespace countdown
}  // namespace events
