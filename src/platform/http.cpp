/*
 * Runs web requests as sequences that look at their transfer once a frame, and shapes the answers.
 * Fetch puts each sequence on a component of the owner's object, which starts the transfer and
 * hands the response to the callback. Success is decided by the error text alone, so Answered
 * leaves it empty just for statuses from 200 to 299. The remaining functions prepare addresses and
 * headers.
 */
#include "platform/http.h"

#include <algorithm>

#include "engine/string_tools.h"
#include "engine/world.h"
#include "platform/settings.h"

namespace platform {
namespace {

std::string_view ReasonOf(int status) {
    switch (status) {
        case HttpResponse::BAD_REQUEST:
            return "Bad Request";
        case HttpResponse::UNAUTHORIZED:
            return "Unauthorized";
        case HttpResponse::NOT_FOUND:
            return "Not Found";
        case HttpResponse::SERVER_ERROR:
            return "Internal Server Error";
        default:
            if (status < HttpResponse::OK || status >= HttpResponse::SERVER_ERROR) return "Server Unavailable";
            return status < HttpResponse::MULTIPLE_CHOICES ? "Request Refused" : "Redirect Not Followed";
    }
}

/// Holds the requests of one object, so that they are abandoned with it.
class PendingRequests : public engine::Component {
public:
    engine::Sequence Send(HttpRequest request, std::function<void(const HttpResponse&)> onAnswer) {
        const std::unique_ptr<HttpTransfer> transfer = engine::Use<Http>().Start(std::move(request));
        // Waiting comes before the first check, so even a transfer that finishes at once answers
        // in a later frame, after Fetch has returned. The sequence owns the transfer, so
        // destroying it midway abandons the request.
        do {
            co_await engine::NextFrame();
        } while (!transfer->IsDone());
        onAnswer(transfer->TakeResponse());
    }
};

}  // namespace

HttpRequest HttpRequest::Json(std::string method, std::string url, std::string body) {
    return {std::move(method), std::move(url), {{"Content-Type", std::string(JSON)}}, std::move(body)};
}

std::string HttpRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        // The first match wins, and a header with an empty value looks the same as a missing one.
        if (engine::ToLower(key) == engine::ToLower(name)) return value;
    }
    return {};
}

HttpResponse HttpResponse::Answered(int status, std::string body) {
    // A redirect that was not followed answers nothing: its body is no answer to the request.
    const bool isAnswer = status >= OK && status < MULTIPLE_CHOICES;
    // The body is kept beside the error: a 404 gives "HTTP 404 Not Found" and still carries what
    // the server sent.
    return {status, std::move(body), isAnswer ? "" : fmt::format("HTTP {} {}", status, ReasonOf(status))};
}

engine::SequenceHandle Fetch(engine::Component& owner, HttpRequest request,
                             std::function<void(const HttpResponse&)> onAnswer) {
    // One component serves all requests of the object, and is added with the first.
    auto* pending = owner.GetObject().Get<PendingRequests>();
    if (!pending) pending = &owner.GetObject().Add<PendingRequests>();
    return pending->Start(pending->Send(std::move(request), owner.Guarded(std::move(onAnswer))));
}

std::string BaseAddress(std::string_view setting) {
    std::string address = GetSettings().Text(setting);
    while (address.ends_with('/')) address.pop_back();
    // A user or password would go into every log line that names the address.
    if (const std::size_t hostStart = address.find("://"); hostStart != address.npos) {
        const std::size_t hostEnd = std::min(address.find_first_of("/?#", hostStart + 3), address.size());
        const std::size_t at = address.rfind('@', hostEnd - 1);
        if (at != address.npos && at > hostStart) address.erase(hostStart + 3, at - hostStart - 2);
    }
    return address.empty() ? std::string(STAND_IN_ADDRESS) : address;
}

bool IsHeaderSafe(std::string_view value) {
    // Compared as unsigned, or bytes above 127 could turn negative and UTF-8 text would be
    // refused.
    return std::ranges::none_of(value, [](unsigned char c) { return c < ' ' || c == '\x7f'; });
}

}  // namespace platform
