#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace platform {

struct HttpRequest {
    static constexpr std::string_view JSON = "application/json";

    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 5;
    /// A longer answer fails the transfer.
    std::size_t maxAnswerSize = 1 << 20;
    /// Where a redirect may lead; a redirect that is not followed fails the request. No request carries credentials:
    /// a user or password in its address, or in the address that it is sent on to, is dropped.
    enum class Redirects { Refused, SameHost, Anywhere };
    Redirects redirects = Redirects::Refused;

    static HttpRequest Json(std::string method, std::string url, std::string body = {});
    /// Whatever the case of its name; empty when there is none.
    std::string Header(const std::string& name) const;
};

struct HttpResponse {
    static constexpr int OK = 200, CREATED = 201, MULTIPLE_CHOICES = 300, BAD_REQUEST = 400, UNAUTHORIZED = 401;
    static constexpr int NOT_FOUND = 404;
    static constexpr int SERVER_ERROR = 500;

    int status = 0;  ///< 0 when no whole answer came
    std::string body;
    std::string error;  ///< set for a failed transfer and for any status outside 2xx

    static HttpResponse Answered(int status, std::string body = {});
    static HttpResponse Failed(std::string error) { return {.error = std::move(error)}; }
    bool Succeeded() const { return error.empty(); }
};

/// A request under way. Destroying it abandons the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool IsDone() const = 0;
    /// Once, after it is done.
    virtual HttpResponse TakeResponse() = 0;
};

/// Web requests, none of which ever blocks a frame.
class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpTransfer> Start(HttpRequest request) = 0;
};

/// Sends at once and calls back on the main thread in a later frame, unless `owner` is gone by then.
engine::SequenceHandle Fetch(engine::Component& owner, HttpRequest request,
                             std::function<void(const HttpResponse&)> onAnswer);

/// Requests to this address never leave the process: the stand-in backend answers them.
inline constexpr std::string_view STAND_IN_ADDRESS = "https://backend.invalid";

/// The address that a setting gives, without any user or password, or the stand-in's while the setting is empty.
std::string BaseAddress(std::string_view setting);

/// Free of the control characters that would let it end its header line.
bool IsHeaderSafe(std::string_view value);

}  // namespace platform
