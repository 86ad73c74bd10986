/*
 * Passes the game's events, user properties and gift codes to the backend client, and asks a
 * separate address for the time. The spend and earn calls narrow down to `LogAmount`, which gives
 * them one common shape. The push token, gift code and time requests answer later through
 * callbacks. The helpers at the top exist for the time request: they turn the server's text into
 * UTC, or into nothing when it cannot be read.
 */
#include "services/backend/pexa_controller.h"

#include "core/data/data_controller.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "pexa_sdk/analytics/pexa_analytics.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "pexa_sdk/services/pexa_user.h"
#include "pexa_sdk/services/validator_gift_code.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "platform/protected_storage.h"

namespace services {
namespace {

using namespace std::string_view_literals;
using Pexa::ValidatorGiftCode::SERVER_ERROR;
using Text = PexaController::Text;

constexpr const char* PUSH_TOKEN_KEY = "FCM_Token";

// `success` starts false and `data` empty, so a body that fills in neither is turned away in
// `GetServerTime`.
struct TimeData {
    bool success = false;
    std::optional<std::string> data;
    std::string msg;

    void Describe(engine::json::Fields& field) { field("success", success)("data", data)("msg", msg); }
};

/// The seconds east of UTC in "Z", "+07", "-0130" or "+05:30".
std::optional<int> ParseZone(std::string zone) {
    // No zone on Earth lies further from UTC than 14 hours.
    constexpr int FURTHEST_HOURS = 14, SIXTY = 60;
    if (zone == "Z") return 0;
    // Brings the accepted forms to a sign and four digits: "+05:30" becomes "+0530", and "+07"
    // becomes "+0700".
    std::erase(zone, ':');
    if (zone.size() == "+07"sv.size()) zone += "00";
    // Checks the length, the sign and the digits first, because the parsed numbers below are
    // dereferenced without a test.
    const bool isWellFormed = zone.size() == "+0700"sv.size() && (zone[0] == '+' || zone[0] == '-') &&
                              zone.find_first_not_of("0123456789", 1) == zone.npos;
    if (!isWellFormed) return std::nullopt;
    const int hours = *engine::ParseInt(zone.substr(1, 2)), minutes = *engine::ParseInt(zone.substr(3));
    if (hours > FURTHEST_HOURS || minutes >= SIXTY) return std::nullopt;
    // "-0130" gives -(1 * 60 + 30) * 60 = -5400, and "+05:30" gives 19800.
    return (zone[0] == '+' ? 1 : -1) * (hours * SIXTY + minutes) * SIXTY;
}

/// Reads "2026-06-15T10:00:00.123+07:00". The fraction is dropped, and a time without a zone is local.
std::optional<engine::DateTime> ParseAsUtc(std::string text) {
    constexpr std::size_t DATE_LENGTH = 10, DATE_TIME_LENGTH = 19;
    // Accepts a space between date and time as well as the "T".
    if (text.size() > DATE_LENGTH && text[DATE_LENGTH] == ' ') text[DATE_LENGTH] = 'T';
    const auto time = engine::DateTime::ParseIso(text.substr(0, DATE_TIME_LENGTH));
    if (!time) return std::nullopt;

    // Skips the fraction: in ".123+07:00" the search stops at the "+". Text with nothing but
    // digits and dots after the seconds, or nothing at all, has no zone and takes the device's own
    // offset.
    const std::size_t zoneStart = text.find_first_not_of(".0123456789", DATE_TIME_LENGTH);
    const std::optional<int> offset =
        zoneStart == text.npos ? engine::Use<platform::Clock>().UtcOffsetSeconds() : ParseZone(text.substr(zoneStart));
    // An offset east of UTC is ahead of it, hence the minus: 10:00 at "+07:00" is 25200 seconds
    // ahead and becomes 03:00 UTC. A zone that cannot be read fails the whole time, so that it is
    // not mistaken for local.
    return offset ? std::optional(time->AddSeconds(-*offset)) : std::nullopt;
}

// The common shape of the amount events: `pName` says what kind of thing `pValue` is listed under,
// and `amount` holds the number.
void LogAmount(Text eventName, Text name, Text source, std::int64_t value) {
    Pexa::PexaAnalytics::LogEvent(eventName, {{"pName", name}, {"pValue", source}, {"amount", value}});
}

void LogOnMap(Text eventName, int mapId, Text source, std::int64_t value) {
    // Map 3 is logged with "map_3" as `pName`.
    LogAmount(eventName, fmt::format("map_{}", mapId), source, value);
}

}  // namespace

void PexaController::AdsLogReward(int targetLevel, Text adWhere, Text group, Text userType) {
    Pexa::PexaAnalytics::AdsLog(targetLevel, Pexa::AdType::reward, adWhere, Pexa::AdActionType::view,
                                {group, userType});
}

void PexaController::AdsLogReward(Text adWhere) {
    AdsLogReward(core::Data().GetMaxPassedLevelToInt(), adWhere, "", "");
}

void PexaController::AdImpressionLog(int targetLevel, Text adPlatform, Text adSource, Text adType, double value,
                                     Text group, Text userType) {
    Pexa::PexaAnalytics::AdImpressionLog(targetLevel, adPlatform, adSource, adType, value, {group, userType});
}

void PexaController::SetUserProperties(Pexa::PropertyPreset name, Text value) {
    Pexa::PexaUser::SetUserProperties({Pexa::Property(name, value)});
}

void PexaController::SetScene(Text sceneName) {
    SetUserProperties(Pexa::PropertyPreset::scene, sceneName);
}

void PexaController::SetFCMToken() {
    const auto onToken = [this](Text token) {
        // The stored copy is the last token passed on, so an unchanged one is not sent again at
        // each start.
        if (token == platform::GetProtectedStorage().Get(PUSH_TOKEN_KEY)) return;
        platform::GetProtectedStorage().Set(PUSH_TOKEN_KEY, token);
        SetUserProperties(Pexa::PropertyPreset::fcmToken, token);
    };
    platform::GetPushMessaging().GetToken(Guarded(onToken), [](Text error) { engine::log::Error("{}", error); });
}

void PexaController::LogSpendGem(int mapId, Text source, std::int64_t value) {
    LogOnMap("spend_gem", mapId, source, value);
}

void PexaController::LogEarnGem(int mapId, Text source, std::int64_t value) {
    LogOnMap("earn_gem", mapId, source, value);
}

void PexaController::LogSpendEnergy(int mapId, Text source, std::int64_t value) {
    LogOnMap("spend_energy", mapId, source, value);
}

void PexaController::LogEarnEnergy(int mapId, Text source, std::int64_t value) {
    LogOnMap("earn_energy", mapId, source, value);
}

void PexaController::LogSpendCoin(Text source, std::int64_t value) {
    LogCustomEvent("spend_coin", source, value);
}

void PexaController::LogEarnCoin(Text source, std::int64_t value) {
    LogCustomEvent("earn_coin", source, value);
}

void PexaController::LogCustomEvent(Text eventName, Text source, std::int64_t value) {
    // With no map to name, `pName` is the fixed word "source".
    LogAmount(eventName, "source", source, value);
}

void PexaController::LogIAPProgress(Text orderId, Text productName, Text status) {
    Pexa::PexaAnalytics::LogEvent("iap_progress",
                                  {{"orderId", orderId}, {"productName", productName}, {"status", status}});
}

// `deliver` parses the gift and hands it over, returning false if it cannot be read. It is called
// without a test, so it must not be empty; `errorCallback` may be.
void PexaController::Redeem(Text giftCode, std::function<bool(Text)> deliver, ErrorCallback errorCallback) {
    const auto fail = [errorCallback](Text error) {
        engine::log::Error("{}", error);
        if (errorCallback) errorCallback(error);
    };
    const auto onGift = [deliver, fail](Text gift) {
        // A code can be accepted by the backend and still end here as an error, when its gift does
        // not parse.
        if (!deliver(gift)) fail(SERVER_ERROR);
    };
    Pexa::ValidatorGiftCode::RedeemGiftCode(giftCode, onGift, fail);
}

void PexaController::GetServerTime(std::function<void(std::int64_t)> successCallback, ErrorCallback errorCallback) {
    // Replaced by one that does nothing, so that the failure paths below can call it without a
    // test.
    if (!errorCallback) errorCallback = [](Text) {};
    auto request = platform::HttpRequest::Json("GET", platform::BaseAddress("server_time_base") + "/getUTCTime");
    request.redirects = platform::HttpRequest::Redirects::Anywhere;
    platform::Fetch(*this, request, [successCallback, errorCallback](const platform::HttpResponse& answer) {
        if (!answer.Succeeded()) {
            engine::log::Info("Error : {}", answer.error);
            return errorCallback(answer.error);
        }
        if (answer.body.empty()) return errorCallback(SERVER_ERROR);
        const auto record = engine::json::Parse<TimeData>(answer.body);
        // A body that parses is not enough: the server must also report success and send a time.
        if (!record || !record->success || !record->data) return errorCallback("No data from server");
        const auto time = ParseAsUtc(*record->data);
        // The server's own message, if it sent one, is preferred to the general text.
        if (!time) return errorCallback(record->msg.empty() ? "The server's time cannot be read" : record->msg);
        if (successCallback) successCallback(std::int64_t(Pexa::PexaUtils::ConvertToUnixTime(*time)));
    });
}

}  // namespace services
