#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/service.h"
#include "engine/json.h"

namespace Pexa {
enum class PropertyPreset;
}

namespace services {

/// The game's thin bridge to the backend client. Logging never reports a failure.
class PexaController : public core::Service<PexaController, core::LaterCopy::DestroysItself> {
public:
    using Text = const std::string&;
    using ErrorCallback = std::function<void(Text)>;

    /// A rewarded video was watched to the end.
    void AdsLogReward(int targetLevel, Text adWhere, Text group, Text userType);
    /// The same at the player's overall level, with no group or user type.
    void AdsLogReward(Text adWhere);
    void AdImpressionLog(int targetLevel, Text adPlatform, Text adSource, Text adType, double value, Text group,
                         Text userType);

    void SetUserProperties(Pexa::PropertyPreset name, Text value);
    void SetScene(Text sceneName);
    /// Sends the push token, unless the backend has it already.
    void SetFCMToken();

    void LogSpendGem(int mapId, Text source, std::int64_t value);
    void LogEarnGem(int mapId, Text source, std::int64_t value);
    void LogSpendEnergy(int mapId, Text source, std::int64_t value);
    void LogEarnEnergy(int mapId, Text source, std::int64_t value);
    void LogSpendCoin(Text source, std::int64_t value);
    void LogEarnCoin(Text source, std::int64_t value);
    void LogCustomEvent(Text eventName, Text source, std::int64_t value);
    void LogIAPProgress(Text orderId, Text productName, Text status);

    /// Reads the gift as a `Pack` of the shop's catalogue. One that cannot be read is an error, and grants nothing.
    template <class Pack>
    void RedeemGiftCode(Text giftCode, std::function<void(const Pack&)> successCallback, ErrorCallback errorCallback) {
        const auto deliver = [successCallback](Text gift) {
            const auto pack = engine::json::Parse<Pack>(gift);
            if (pack && successCallback) successCallback(*pack);
            return pack.has_value();
        };
        Redeem(giftCode, deliver, std::move(errorCallback));
    }

    /// Answers with whole seconds since 2000-01-01 UTC.
    void GetServerTime(std::function<void(std::int64_t)> successCallback, ErrorCallback errorCallback);

private:
    void Redeem(Text giftCode, std::function<bool(Text)> deliver, ErrorCallback errorCallback);
};

}  // namespace services
