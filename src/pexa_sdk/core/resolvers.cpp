/*
 * Writes request bodies as JSON and holds the parts of answer reading that need no template. Each
 * Resolve replaces the whole body of the request it is given.
 */
#include "pexa_sdk/core/resolvers.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/log.h"

namespace Pexa {

void PexaRequestResolver::Resolve(RequestInfo& requestInfo, const std::vector<EventItem>& events) const {
    std::string items;
    // Events write their own JSON, so only the commas and brackets are added here; no events give
    // "[]".
    for (const EventItem& event : events) items += (items.empty() ? "" : ",") + event.ToJson();
    requestInfo.SetBodyRaw('[' + items + ']');
}

void PexaRequestResolver::Resolve(RequestInfo& requestInfo, const LoginInfo& loginInfo) const {
    requestInfo.SetBodyRaw(engine::json::Write(loginInfo));
}

void PexaRequestResolver::Resolve(RequestInfo& requestInfo, const ISerializableObject& record) const {
    requestInfo.SetBodyRaw(engine::json::Write(record));
}

std::optional<std::vector<MailBoxItem>> MailBoxItemFormatter::Deserialize(const std::string& buffer) const {
    // An empty text skips the parser, which would have to find an array in it.
    return buffer.empty() ? std::vector<MailBoxItem>() : JsonHelper::ArrayFromJson<MailBoxItem>(buffer);
}

void PexaSerializer::LogFailure(const std::type_info& type, const std::exception& failure) {
    // The demangled name is allocated with malloc, so free must release it. It is null when
    // demangling fails, and the raw type name is logged instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    engine::log::Error("Failed to PexaSerializer Deserialize {} error: ${}", name ? name.get() : type.name(),
                       failure.what());
}

}  // namespace Pexa
