/*
 * Builds the records that requests carry: a login filled in from the device, and events whose
 * parameters become one JSON object.
 */
#include "pexa_sdk/core/models.h"

#include <algorithm>

#include "engine/string_tools.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace Pexa {
namespace {

std::string PackageIdentifier() {
    return platform::GetSettings().Text("package_id");
}

// Writes the list as one object with a field for each parameter, named after it, not as an array
// of pairs.
struct ParameterObject {
    std::vector<Parameter> parameters;

    void Describe(engine::json::Fields& field) {
        for (Parameter& parameter : parameters) field(parameter.name, parameter.value);
    }
};

struct WireEvent {
    std::string eventName;
    ParameterObject parameters;

    void Describe(engine::json::Fields& field) { field("eventName", eventName)("parameters", parameters); }
};

}  // namespace

// pkName reads os, so os must stay declared before it: members are initialised in the order of
// their declaration.
LoginInfo::LoginInfo(std::string appId)
    : appId(std::move(appId)),
      deviceId(platform::GetDevice().UniqueId()),
      version(platform::GetDevice().AppVersion()),
      os(GetOS()),
      pkName(os == OS_WEB ? "" : PackageIdentifier()) {}

LoginInfo::LoginInfo(std::string appId, int osNumber) : LoginInfo(std::move(appId)) {
    os = osNumber;
    // Needed when the device reports the web, which left pkName empty, but the caller names
    // another system.
    if (os != OS_WEB) pkName = PackageIdentifier();
}

int LoginInfo::GetOS() {
    const std::string system = engine::ToLower(platform::GetDevice().OperatingSystem());
    return system.starts_with("ios") ? OS_IOS : system.starts_with("web") ? OS_WEB : OS_OTHER;
}

Parameter::Parameter(std::string name, double value) : name(std::move(name)), value(PexaUtils::DecimalText(value)) {}

// Adding a=1, b=2 and then a=3 leaves a=3, b=2.
void EventItem::AddParameter(Parameter parameter) {
    const auto earlier = std::ranges::find(parameters, parameter.name, &Parameter::name);
    if (earlier == parameters.end()) return parameters.push_back(std::move(parameter));
    *earlier = std::move(parameter);
}

std::string EventItem::ToJson() const {
    return engine::json::Write(WireEvent{eventName, {parameters}});
}

}  // namespace Pexa
