/*
 * Turns tracking records into JSON and posts them with the stored token in a header. The public
 * logging calls, the login and the gift code check meet in `PostRequest`, and its answers come
 * back through `OnAnswer`, which sorts them by status. Protected storage holds the login state:
 * `StoreToken` writes the token and its issuer as a pair, and `Token` reads them against the
 * address now set. A login must therefore be answered before unforced posts are sent.
 */
#include "services/analytics/legacy_client.h"

#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/protected_storage.h"
#include "platform/settings.h"

namespace services {
namespace {

using engine::json::Write;
using platform::HttpRequest;
using platform::HttpResponse;

constexpr const char* TOKEN_KEY = "Pexa_Token";
/// The backend that issued the token: no other is given it.
constexpr const char* TOKEN_ISSUER_KEY = "Pexa_Token_Issuer";
constexpr const char* EVENT_PATH = "/api/user/event";

bool UsesDevelopmentBackend() {
    return platform::GetSettings().Switch("legacy_development");
}

std::string BaseAddress() {
    return platform::BaseAddress(UsesDevelopmentBackend() ? "legacy_development_base" : "legacy_base");
}

std::string AddressOf(const std::string& apiUrl) {
    return BaseAddress() + apiUrl;
}

/// Empty when there is none, or when it was issued by another address than the one now set. A token kept from before
/// its issuer was noted counts as another's, and the next start logs in again.
std::string Token() {
    auto& storage = platform::GetProtectedStorage();
    return storage.Get(TOKEN_ISSUER_KEY) == BaseAddress() ? storage.Get(TOKEN_KEY) : "";
}

// An empty token blanks the issuer as well, so logging out is simply `StoreToken("")`.
void StoreToken(const std::string& token, const std::string& issuer = {}) {
    auto& storage = platform::GetProtectedStorage();
    storage.Set(TOKEN_KEY, token);
    storage.Set(TOKEN_ISSUER_KEY, token.empty() ? "" : issuer);
}

void LogFailure(const std::string& line) {
    engine::log::Error("Game: {}", line);
}

}  // namespace

bool LegacyClient::IsLoggedIn() const {
    // A token made only of spaces counts as logged out.
    return !engine::ReplaceAll(Token(), " ", "").empty();
}

void LegacyClient::Login() {
    // The count drops before the request is sent, so failed logins use it up too: with 3 to begin
    // with, a fourth call in the same run does nothing.
    if (retryCount <= 0) return;
    --retryCount;
    const auto onError = [](const std::string&) {
        StoreToken("");
        LogFailure("Fail to login");
    };
    // Forced, because there is no token yet. The issuer is captured at sending time: if the
    // setting changes before the answer comes, the token is still filed under the address that it
    // was asked from.
    PostRequest(
        Write(LoginInfo()), "/api/auth/login", true,
        [this, issuer = BaseAddress()](const std::string& body) { OnLoginAnswer(body, issuer); }, onError);
}

void LegacyClient::OnLoginAnswer(const std::string& body, const std::string& issuer) {
    // Preset for an answer that parses but whose token is refused by the check below.
    std::string error = "the token holds a control character";
    const auto answer = engine::json::Parse<LoginResponse>(body, &error);
    // The token is later joined into the Authorization header, so it is checked before it is
    // stored. An unreadable answer also wipes whatever token was there.
    const bool isReadable = answer && platform::IsHeaderSafe(answer->accessToken);
    StoreToken(isReadable ? answer->accessToken : "", issuer);
    if (!isReadable) engine::log::Error("Game: the login answer cannot be read: {}", error);
}

void LegacyClient::LogLevelStart(const LevelTracking& levelTracking) {
    PostRequest(Write(levelTracking), EVENT_PATH);
}

void LegacyClient::LogFirstWin(const FirstWinTracking& firstWinTracking) {
    PostRequest(Write(firstWinTracking), EVENT_PATH);
}

void LegacyClient::LogQuest(int questId, const std::string& value) {
    // Quest 12 is posted under the name "ta_12".
    PostRequest(Write(TaskData{fmt::format("ta_{}", questId), value}), EVENT_PATH);
}

void LegacyClient::CheckGiftCode(const std::string& code, TextCallback successCallback, TextCallback failCallback) {
    PostRequest(Write(GiftCodeChecking(code)), "/api/giftcode/check", true, std::move(successCallback),
                std::move(failCallback));
}

void LegacyClient::PostRequest(const std::string& jsonRequest, const std::string& apiUrl, bool force,
                               TextCallback successCallback, TextCallback errorCallback) {
    if (!force && !IsLoggedIn()) return;
    HttpRequest request = HttpRequest::Json("POST", AddressOf(apiUrl), jsonRequest);
    request.headers.emplace_back("Authorization", "Bearer " + Token());
    // The lambda copies the address and both callbacks, since the parameters are gone by the time
    // the answer arrives.
    platform::Fetch(*this, std::move(request), [=, this](const HttpResponse& answer) {
        OnAnswer(answer, apiUrl, successCallback, errorCallback);
    });
}

void LegacyClient::OnAnswer(const HttpResponse& answer, const std::string& apiUrl, const TextCallback& successCallback,
                            const TextCallback& errorCallback) {
    if (UsesDevelopmentBackend() && platform::GetSettings().Switch("legacy_log")) {
        engine::log::Info("{}: {}", AddressOf(apiUrl), answer.status);
    }
    // The backend no longer accepts the token. Wiping it makes `IsLoggedIn` false, so unforced
    // posts stop until another login; neither callback runs.
    if (answer.status == HttpResponse::UNAUTHORIZED) return StoreToken("");
    if (answer.status == HttpResponse::OK || answer.status == HttpResponse::CREATED) {
        if (!successCallback) return;
        // An empty body counts as an error, but only for a caller that passed a success callback;
        // the others return above.
        if (!answer.body.empty()) return successCallback(answer.body);
        if (errorCallback) errorCallback("Game: Server error!");
        return;
    }
    // Reached by every status other than 200, 201 and 401. One that `Succeeded` accepts has no
    // error text of its own, so the number stands in for it, as in "HTTP 204".
    const std::string error = answer.Succeeded() ? fmt::format("HTTP {}", answer.status) : answer.error;
    LogFailure(apiUrl);
    LogFailure(error);
    if (errorCallback) errorCallback(error);
}

// Bypasses the login check and `OnAnswer`: the result is only logged, and the caller learns
// nothing of it.
void LegacyClient::PostData(const std::string& request, const std::string& url) {
    platform::Fetch(*this, HttpRequest::Json("POST", url, request), [](const HttpResponse& answer) {
        engine::log::Info("{}", answer.Succeeded() ? "Form upload complete!" : "Error : " + answer.error);
    });
}

bool LegacyClient::CanConnetInternet() {
    return platform::GetDevice().IsOnline();
}

}  // namespace services
