#pragma once

#include <string>

#include "engine/json.h"

/// The bodies of the game's own posts to the backend.
namespace services {

/// As the game's own calls report it: 1 on Android, 2 anywhere else.
int OsNumber();

/// Says which device a tracking record comes from.
struct DeviceInfoTracking {
    DeviceInfoTracking();

    std::string appId, deviceId, version, os, deviceName;
    std::string facebookId = "null";
    std::string firebaseId = "null";

    void Describe(engine::json::Fields& field);

protected:
    /// Fills in whichever of the two account ids the player has.
    void AddAccountIds();
};

// On a tester's device, the next three go out without their values.

struct LevelTracking : DeviceInfoTracking {
    LevelTracking(std::string levelName, std::string outcome);

    std::string name, value, iapType;

    void Describe(engine::json::Fields& field);
};

struct FirstWinTracking : DeviceInfoTracking {
    FirstWinTracking(std::string levelName, std::string outcome, std::string playCount, std::string payingType);

    std::string name, value, num, iapType;

    void Describe(engine::json::Fields& field);
};

struct ScreenDataTracking : DeviceInfoTracking {
    ScreenDataTracking(std::string screen, std::string payingType);

    std::string screenName, iapType;

    void Describe(engine::json::Fields& field);
};

struct IapTracking : DeviceInfoTracking {
    IapTracking(std::string name, std::string value, int num, std::string numstr, std::string iapType);

    std::string name, value;
    int num;
    std::string numstr, iapType;

    void Describe(engine::json::Fields& field);
};

struct LoginInfo {
    LoginInfo();

    std::string appId, deviceId, version, os;
    std::string lang = "en";

    void Describe(engine::json::Fields& field);
};

struct LoginResponse {
    std::string accessToken;

    void Describe(engine::json::Fields& field) { field("accessToken", accessToken); }
};

struct GiftCodeChecking {
    explicit GiftCodeChecking(std::string code);

    std::string appId, deviceId, os, code;

    void Describe(engine::json::Fields& field);
};

struct TaskData {
    std::string name, value;

    void Describe(engine::json::Fields& field) { field("name", name)("value", value); }
};

struct IaaAdImpression {
    std::string ad_platform, ad_source, ad_unit_name, ad_format, currency;
    int value = 0;
    std::string rechargePoint;
    std::string userType = "0";

    void Describe(engine::json::Fields& field);
};

struct AdViewedTracking {
    std::string adsName, rechargePoint;
    std::string userType = "0";

    void Describe(engine::json::Fields& field);
};

}  // namespace services
