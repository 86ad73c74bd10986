#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"

namespace Pexa {

/// A record that can be the body of a request.
class ISerializableObject {
public:
    virtual ~ISerializableObject() = default;

    virtual void Describe(engine::json::Fields& field) = 0;
};

/// The body of a login.
struct LoginInfo {
    static constexpr int OS_OTHER = 1, OS_IOS = 2, OS_WEB = 3;

    explicit LoginInfo(std::string appId);
    LoginInfo(std::string appId, int osNumber);

    static int GetOS();
    bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }

    std::string appId, deviceId, version;
    int os;
    std::string pkName;

    void Describe(engine::json::Fields& field) {
        field("appId", appId)("deviceId", deviceId)("version", version)("os", os)("pkName", pkName);
    }
};

struct LoginResponse {
    std::string accessToken;
    std::int64_t utcTime = 0;  ///< ticks
    std::string userId;
    // Each of these two keeps the client's current value unless it is positive.
    int logBatchSize = 0;
    int delayTimeSendScore = 0;

    void Describe(engine::json::Fields& field) {
        field("accessToken", accessToken)("utcTime", utcTime)("userId", userId);
        field("logBatchSize", logBatchSize)("delayTimeSendScore", delayTimeSendScore);
    }
};

/// A named value of an analytics event. Numbers travel as decimal text.
struct Parameter {
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    Parameter(std::string name, int value) : Parameter(std::move(name), std::int64_t(value)) {}
    Parameter(std::string name, std::int64_t value) : name(std::move(name)), value(std::to_string(value)) {}
    Parameter(std::string name, double value);

    std::string name, value;
};

/// One analytics event.
class EventItem {
public:
    explicit EventItem(std::string eventName) : eventName(std::move(eventName)) {}

    /// A name given twice keeps its first place and takes the last value.
    void AddParameter(Parameter parameter);
    std::string ToJson() const;

private:
    std::string eventName;
    std::vector<Parameter> parameters;
};

struct MailBoxItem {
    std::string id, title;
    bool read = false;
    bool used = false;
    std::string metaData;

    void Describe(engine::json::Fields& field) {
        field("id", id)("title", title)("read", read)("used", used)("metaData", metaData);
    }
};

}  // namespace Pexa
