/*
 * Builds a service call step by step and sends it only if the client is logged in. Without a
 * client the steps still work on an empty address, and MaySend drops the call at the end. A
 * refused path segment is likewise remembered and reported only on sending.
 */
#include "pexa_sdk/services/backend_call.h"

#include "engine/string_tools.h"
#include "platform/links.h"

namespace Pexa {

// The request's address depends on the client, so the client member must stay declared before the
// request.
BackendCall::BackendCall(const Endpoint& endpoint)
    : client(PexaClientBase::GetInstance()),
      request(client ? DomainHelper::FormatUrl(client->Domains().*endpoint.domain, endpoint.path) : "",
              endpoint.method) {}

BackendCall& BackendCall::InPath(const std::string& segment) {
    // No escaping keeps dots from being read as steps of the path.
    isRefused = segment.empty() || segment == "." || segment == "..";
    return InQuery(segment);
}

BackendCall& BackendCall::InQuery(const std::string& value) {
    return Replacing("{0}", platform::PercentEncode(value));
}

BackendCall& BackendCall::Replacing(const std::string& placeholder, const std::string& text) {
    request.uri = engine::ReplaceAll(request.uri, placeholder, text);
    return *this;
}

BackendCall& BackendCall::WithBody(const ISerializableObject& body) {
    if (client) client->GetRequestResolver().Resolve(request, body);
    return *this;
}

void BackendCall::ReadText(TextCallback onAnswer, TextCallback onError) const {
    // No record becomes an empty text, so callers that parse the answer need no separate case.
    Read<std::string>([onAnswer](const auto& text) { Notify(onAnswer, text.value_or("")); }, std::move(onError));
}

bool BackendCall::MaySend(const TextCallback& onError) const {
    // Login is checked first, so without one even a refused argument stays silent and onError is
    // not called.
    if (!client || !client->IsLoggedIn()) return false;
    if (isRefused) Notify(onError, REFUSED_ARGUMENT);
    return !isRefused;
}

}  // namespace Pexa
