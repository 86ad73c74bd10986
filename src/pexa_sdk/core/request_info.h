#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace Pexa {

using TextCallback = std::function<void(const std::string&)>;
using FormData = std::vector<std::pair<std::string, std::string>>;

/// One request to the backend, before it is given a token.
struct RequestInfo {
    explicit RequestInfo(std::string apiUrl, std::string method = "GET", TextCallback callback = {})
        : uri(std::move(apiUrl)), method(std::move(method)), callback(std::move(callback)) {}

    void SetBodyRaw(std::string bytes) { bodyRaw = std::move(bytes); }
    /// The body as the log may show it.
    std::string GetDataString() const;

    platform::HttpRequest ToWebRequest(const std::string& pexaToken) const;
    platform::HttpRequest ToMultiPartRequest(const FormData& formData, const std::string& pexaToken) const;
    /// For a background send, which names a content type only when it has a body.
    platform::HttpRequest ToHttpRequestMessage(const std::string& pexaToken) const;

    std::string uri;
    std::string method;
    TextCallback callback;  ///< hears the answer of a background send
    std::string bodyRaw;
    std::string contentType{platform::HttpRequest::JSON};
    /// Stands in the log for a body that holds a credential.
    std::optional<std::string> loggedBody;
};

}  // namespace Pexa
