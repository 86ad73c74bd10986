/*
 * Posts user properties as one JSON object, and reads properties, the invite count and the
 * backend's time. A set that can't be posted yet waits in a component on the client's object,
 * whose update posts it once the client is logged in and the device online. Both routes go through
 * ToRequestInfo, which drops repeated and refused properties and prepares a separate body for the
 * log.
 */
#include "pexa_sdk/services/pexa_user.h"

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/string_tools.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "pexa_sdk/services/backend_call.h"
#include "platform/device.h"

namespace Pexa {
namespace {

constexpr const char* PropertyUrl = "/api/user/set";
constexpr const char* TimeUrl = "/api/time/utctime";
constexpr Endpoint GetPropertyUrl{&DomainHelper::domainPexa, "/api/user/properties?fields={0}"};
constexpr Endpoint GetInviteCountUrl{&DomainHelper::domainGame, "/api/user/inviteCount"};

bool CanPost(const PexaClientBase& client) {
    return client.IsLoggedIn() && platform::GetDevice().IsOnline();
}

void Post(PexaClientBase& client, const std::vector<Property>& properties) {
    client.SendRequest(PexaUser::ToRequestInfo(client.Domains().domainPexa + PropertyUrl, properties));
}

/// Sits beside the client, and posts the set that waits as soon as the client can.
class PendingProperties : public engine::Component {
public:
    // Holds one set at a time: assigning a new one replaces the waiting set as a whole.
    std::optional<std::vector<Property>> queueParams;

private:
    void OnUpdate() override {
        PexaClientBase* client = queueParams ? PexaClientBase::GetInstance() : nullptr;
        // The exchange empties the slot before Post runs, so a waiting set is handed over once and
        // not again on the next update.
        if (client && CanPost(*client)) Post(*client, *std::exchange(queueParams, std::nullopt));
    }
};

// The last value of a name wins but keeps the place of the first: a=1, b=2, a=3 becomes a=3, b=2.
// This keeps a name from appearing twice in the JSON object.
std::vector<Property> WithoutRepeats(const std::vector<Property>& properties) {
    std::vector<Property> kept;
    for (const Property& property : properties) {
        const auto earlier = std::ranges::find(kept, property.name, &Property::name);
        earlier == kept.end() ? kept.push_back(property) : void(*earlier = property);
    }
    return kept;
}

// Refusing a property drops just that one; ToRequestInfo still sends the others.
bool IsAccepted(const Property& property) {
    if (property.name.empty()) {
        engine::log::Error("Property name is null or empty!!");
        return false;
    }
    // Leaderboard rows carry these two, with "|" between their parts.
    if ((property.name == "name" || property.name == "avatar") && property.json.find('|') != std::string::npos) {
        engine::log::Error("Invalid character in {}",
                           engine::json::Parse<std::string>(property.json).value_or(property.json));
        return false;
    }
    return true;
}

}  // namespace

std::string Property::NameOf(PropertyPreset preset) {
    // The preset's number is the index, so the order must match PropertyPreset: 2 gives
    // "facebookId". A new preset needs its name at the same position, as a number past the last
    // name makes at() throw.
    constexpr std::array NAMES{"name",     "avatar",   "facebookId", "email",      "firebaseId", "lang",
                               "userType", "fcmToken", "scene",      "deviceName", "data"};
    return NAMES.at(int(preset));
}

void PexaUser::SetUserProperties(const std::vector<Property>& properties) {
    PexaClientBase* client = PexaClientBase::GetInstance();
    // Without a client there is no object to hold a waiting set, so the properties are dropped.
    if (!client) return;
    if (CanPost(*client)) return Post(*client, properties);
    // An existing component is reused, so at most one set waits beside the client.
    auto* pending = client->GetObject().Get<PendingProperties>();
    (pending ? *pending : client->GetObject().Add<PendingProperties>()).queueParams = properties;
}

RequestInfo PexaUser::ToRequestInfo(const std::string& url, const std::vector<Property>& properties) {
    std::string members, loggedMembers;
    // Repeats go first, so acceptance is judged on the last value of a name; if that is refused,
    // an earlier one is not sent in its place.
    for (const Property& property : WithoutRepeats(properties)) {
        if (!IsAccepted(property)) continue;
        // The comma depends on what was already written, not on the position, so a refused first
        // property leaves no stray comma.
        const std::string key = (members.empty() ? "" : ",") + engine::json::Write(property.name) + ':';
        const bool isCredential = property.name == Property::NameOf(PropertyPreset::fcmToken);
        members += key + property.json;
        // The log shows {"lang":"en","fcmToken":"***"} while the body carries the real token.
        // Another property that holds a credential needs the same treatment here.
        loggedMembers += key + (isCredential ? R"("***")" : property.json);
    }
    RequestInfo request(url, "POST");
    // When no property is left, the body is "{}" and the request is still built.
    request.SetBodyRaw('{' + members + '}');
    request.loggedBody = '{' + loggedMembers + '}';
    return request;
}

void PexaUser::GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess, TextCallback onFail) {
    std::string names;
    for (const PropertyPreset field : fields) names += (names.empty() ? "" : ",") + Property::NameOf(field);
    // The names go in unescaped: they consist of letters, and the commas must stay as separators,
    // as in "fields=name,lang".
    BackendCall(GetPropertyUrl).Replacing("{0}", names).ReadText(std::move(onSuccess), std::move(onFail));
}

void PexaUser::GetInviteCount(std::function<void(int)> onComplete) {
    BackendCall(GetInviteCountUrl).ReadText([onComplete](const std::string& answer) {
        // Unlike the mail count, an unreadable answer gives no callback here.
        if (const auto count = engine::ParseInt(answer)) Notify(onComplete, *count);
    });
}

void PexaTime::GetUTCTime(std::function<void(engine::DateTime)> onSuccess, TextCallback onFail) {
    PexaClientBase* client = PexaClientBase::GetInstance();
    if (!client) return;
    // After login the client's own time answers, so onSuccess runs before this method returns and
    // no request is sent.
    if (client->IsLoggedIn()) return Notify(onSuccess, engine::DateTime{client->GetUTCTimeInTicks()});
    const auto onAnswer = [onSuccess](const std::optional<std::string>& answer) {
        const auto ticks = PexaUtils::ParseInt64(answer.value_or(""));
        // The range is checked before a DateTime is made from the number. An unreadable or
        // out-of-range answer calls neither callback.
        if (ticks && PexaUtils::IsInstant(*ticks)) Notify(onSuccess, engine::DateTime{*ticks});
    };
    // This goes to the client directly because BackendCall would drop it before login, and
    // authentication is optional for the same reason.
    client->SendRequest<std::string>(RequestInfo(client->Domains().domainPexa + TimeUrl), onAnswer, std::move(onFail),
                                     Authentication::Optional);
}

}  // namespace Pexa
