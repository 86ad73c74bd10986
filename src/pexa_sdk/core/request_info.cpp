/*
 * Turns one request description into the HTTP request for each way of sending it, adding the
 * bearer token last. An empty token adds no header, which lets a request go out before login.
 */
#include "pexa_sdk/core/request_info.h"

#include "platform/links.h"

namespace Pexa {
namespace {

platform::HttpRequest Authorized(platform::HttpRequest request, const std::string& pexaToken) {
    if (!pexaToken.empty()) request.headers.emplace_back("Authorization", "Bearer " + pexaToken);
    return request;
}

}  // namespace

std::string RequestInfo::GetDataString() const {
    // A body that isn't JSON is logged as an empty text, and a loggedBody takes precedence over
    // the real one.
    return contentType == platform::HttpRequest::JSON ? loggedBody.value_or(bodyRaw) : "";
}

platform::HttpRequest RequestInfo::ToWebRequest(const std::string& pexaToken) const {
    return Authorized({method, uri, {{"Content-Type", contentType}}, bodyRaw}, pexaToken);
}

platform::HttpRequest RequestInfo::ToMultiPartRequest(const FormData& formData, const std::string& pexaToken) const {
    std::string form;
    for (const auto& [key, value] : formData) {
        // The pairs a=1 and b=2 become "a=1&b=2"; the request's own body and method play no part
        // here.
        form += (form.empty() ? "" : "&") + platform::PercentEncode(key) + '=' + platform::PercentEncode(value);
    }
    return Authorized({"POST", uri, {}, form}, pexaToken);
}

platform::HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& pexaToken) const {
    return bodyRaw.empty() ? Authorized({method, uri}, pexaToken) : ToWebRequest(pexaToken);
}

}  // namespace Pexa
