#pragma once

#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/json.h"
#include "pexa_sdk/core/request_info.h"

namespace Pexa {

/// The user properties that the backend knows, sent by these names.
enum class PropertyPreset {
    name,
    avatar,
    facebookId,
    email,
    firebaseId,
    lang,
    userType,
    fcmToken,
    scene,
    deviceName,
    data
};

/// A user property. Its value is anything that JSON can hold.
struct Property {
    template <class Value>
    Property(std::string name, const Value& value) : name(std::move(name)), json(engine::json::Write(value)) {}
    Property(std::string name, const char* value) : Property(std::move(name), std::string(value)) {}
    template <class Value>
    Property(PropertyPreset name, const Value& value) : Property(NameOf(name), value) {}

    static std::string NameOf(PropertyPreset preset);

    std::string name;
    std::string json;
};

namespace PexaUser {

/// A name given twice keeps its last value. While logged out or offline the set waits, replacing any that waited.
void SetUserProperties(const std::vector<Property>& properties);
/// Without the entries that the backend would refuse, each of which is logged.
RequestInfo ToRequestInfo(const std::string& url, const std::vector<Property>& properties);
/// The answer is handed on unread.
void GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess, TextCallback onFail = {});
void GetInviteCount(std::function<void(int)> onComplete);

}  // namespace PexaUser

namespace PexaTime {

/// At once while logged in; otherwise the backend is asked.
void GetUTCTime(std::function<void(engine::DateTime)> onSuccess, TextCallback onFail = {});

}  // namespace PexaTime

}  // namespace Pexa
