/*
 * Fills the request bodies from the settings, the device and the player's account, and lists their
 * JSON fields. Constructing a record takes the snapshot; its `Describe` is run later, when the
 * record is written. The level, first win, screen and purchase records build on
 * `DeviceInfoTracking`, whose constructor has already run when their own bodies start.
 */
#include "services/analytics/tracking_records.h"

#include "core/account/database_controller.h"
#include "core/data/data_controller.h"
#include "engine/string_tools.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace services {
namespace {

using engine::json::Fields;
using platform::GetDevice;

std::string AppId() {
    return platform::GetSettings().Text("backend_app_id");
}

}  // namespace

int OsNumber() {
    // Lowercased first, so that the prefix matches however the system's name is capitalised.
    return engine::ToLower(GetDevice().OperatingSystem()).starts_with("android") ? 1 : 2;
}

DeviceInfoTracking::DeviceInfoTracking()
    : appId(AppId()),
      deviceId(GetDevice().UniqueId()),
      version(GetDevice().AppVersion()),
      os(std::to_string(OsNumber())),
      deviceName(GetDevice().Model()) {}

void DeviceInfoTracking::AddAccountIds() {
    const auto& account = core::DatabaseController::Instance();
    // An account id that is empty leaves the field at its default, the text "null", and does not
    // send an empty string.
    if (!account.ClientId().empty()) facebookId = account.ClientId();
    if (!account.UserId().empty()) firebaseId = account.UserId();
}

// Not virtual: each derived record hides it and calls it by name first, so that the device fields
// come before its own. A new derived record must do the same or lose them.
void DeviceInfoTracking::Describe(Fields& field) {
    field("appId", appId)("deviceId", deviceId)("version", version)("os", os)("deviceName", deviceName);
    field("facebookId", facebookId)("firebaseId", firebaseId);
}

LevelTracking::LevelTracking(std::string levelName, std::string outcome) {
    // The device fields are already set here, so a tester's record still says where it came from,
    // with `name` and `value` left empty.
    if (core::Data().isTester) return;
    name = std::move(levelName);
    value = std::move(outcome);
}

void LevelTracking::Describe(Fields& field) {
    DeviceInfoTracking::Describe(field);
    field("name", name)("value", value)("iapType", iapType);
}

FirstWinTracking::FirstWinTracking(std::string levelName, std::string outcome, std::string playCount,
                                   std::string payingType) {
    // Returns before `AddAccountIds` too, so a tester's account ids stay "null".
    if (core::Data().isTester) return;
    name = std::move(levelName);
    value = std::move(outcome);
    num = std::move(playCount);
    iapType = std::move(payingType);
    AddAccountIds();
}

void FirstWinTracking::Describe(Fields& field) {
    DeviceInfoTracking::Describe(field);
    field("name", name)("value", value)("num", num)("iapType", iapType);
}

ScreenDataTracking::ScreenDataTracking(std::string screen, std::string payingType) {
    if (core::Data().isTester) return;
    screenName = std::move(screen);
    iapType = std::move(payingType);
    AddAccountIds();
}

void ScreenDataTracking::Describe(Fields& field) {
    DeviceInfoTracking::Describe(field);
    field("screenName", screenName)("iapType", iapType);
}

// Has no tester check: purchases are recorded with their values on every device. The parameters
// share the members' names, so inside the constructor's body these names mean the parameters,
// already moved from.
IapTracking::IapTracking(std::string name, std::string value, int num, std::string numstr, std::string iapType)
    : name(std::move(name)), value(std::move(value)), num(num), numstr(std::move(numstr)), iapType(std::move(iapType)) {
    AddAccountIds();
}

void IapTracking::Describe(Fields& field) {
    DeviceInfoTracking::Describe(field);
    field("name", name)("value", value)("num", num)("numstr", numstr)("iapType", iapType);
}

// Stands apart from `DeviceInfoTracking`: a login carries neither the device's name nor the
// account ids, but adds a language.
LoginInfo::LoginInfo()
    : appId(AppId()),
      deviceId(GetDevice().UniqueId()),
      version(GetDevice().AppVersion()),
      os(std::to_string(OsNumber())) {}

void LoginInfo::Describe(Fields& field) {
    field("appId", appId)("deviceId", deviceId)("version", version)("os", os)("lang", lang);
}

GiftCodeChecking::GiftCodeChecking(std::string code)
    : appId(AppId()), deviceId(GetDevice().UniqueId()), os(std::to_string(OsNumber())), code(std::move(code)) {}

void GiftCodeChecking::Describe(Fields& field) {
    // Sends neither version nor language, unlike the login.
    field("appId", appId)("deviceId", deviceId)("os", os)("code", code);
}

void IaaAdImpression::Describe(Fields& field) {
    field("ad_platform", ad_platform)("ad_source", ad_source)("ad_unit_name", ad_unit_name)("ad_format", ad_format);
    field("currency", currency)("value", value)("rechargePoint", rechargePoint)("userType", userType);
}

void AdViewedTracking::Describe(Fields& field) {
    field("adsName", adsName)("rechargePoint", rechargePoint)("userType", userType);
}

}  // namespace services
