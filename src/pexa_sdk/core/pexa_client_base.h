#pragma once

#include <deque>

#include "engine/date_time.h"
#include "engine/signal.h"
#include "pexa_sdk/core/domain_helper.h"
#include "pexa_sdk/core/pexa_duration.h"
#include "pexa_sdk/core/resolvers.h"

namespace Pexa {

struct ClientSettings {
    std::string appId;
    int loginRetry = 3;  ///< attempts between two successful logins; 0 or less means no limit
    bool logRuntime = false;
    Environment environment = Environment::Production;
    bool autoLogin = true;

    /// From the "backend_..." lines of the platform's settings.
    static ClientSettings Configured();
};

/// Limits that a login answer may change.
struct Constants {
    int LogBatchSize = 10;
    int DelayTimeSendScore = 20;  ///< seconds
};

/// Whether a request is skipped, without any callback, while the client is logged out.
enum class Authentication { Required, Optional };

/// Holds the login with the backend, and sends every request of the SDK. Nothing waits for it: while it is logged
/// out, calls are skipped and batches are dropped.
///
/// Only the transfers run off the main thread, each on its own copy of the request; every answer is handled here in
/// a later frame, and destroying the client abandons whatever is under way.
class PexaClientBase : public engine::Component {
public:
    template <class T>
    using Success = std::function<void(const std::optional<T>&)>;

    /// Null before a client was set up.
    static PexaClientBase* GetInstance();

    /// For a client with `autoLogin` off.
    void Init(Environment environment, const std::optional<std::string>& deviceId = {});
    void Login();
    bool IsLoggedIn() const { return !pexaToken.empty(); }
    const std::string& UserId() const { return userId; }
    const std::optional<LoginInfo>& GetLoginInfo() const { return loginInfo; }
    engine::Signal<> OnLoginSuccess;

    /// The backend's clock; before the first login, only the time since the app started.
    std::int64_t GetUTCTimeInTicks() const;
    bool IsAllowSendScore() const { return timeSendScore >= constants.DelayTimeSendScore; }
    void ResetTimeSendScore() { timeSendScore = 0; }

    void SetRequestContentType(RequestContentType type) { requestContentType = type; }
    RequestContentType GetRequestContentType() const { return requestContentType; }
    const DomainHelper& Domains() const { return domains; }
    DurationTrackers& Trackers() { return trackers; }
    ResponseResolver GetResolver() const { return ResponseResolver(GetResponseResolver()); }
    virtual const IPexaRequestResolver& GetRequestResolver() const = 0;
    virtual const IPexaResponseResolver& GetResponseResolver() const = 0;

    /// The success callback gets no record for an empty or unreadable answer. A 401 starts a new login, and neither
    /// callback hears of it.
    template <class T = std::string>
    engine::SequenceHandle SendRequest(const RequestInfo& requestInfo, Success<T> successCallback = {},
                                       TextCallback errorCallback = {},
                                       Authentication authentication = Authentication::Required) {
        return Send(requestInfo.ToWebRequest(pexaToken), requestInfo, Reading<T>(successCallback), errorCallback,
                    authentication);
    }

    template <class T = std::string>
    engine::SequenceHandle SendMultiPartFormData(const FormData& formData, const RequestInfo& requestInfo,
                                                 Authentication authentication, Success<T> successCallback = {},
                                                 TextCallback errorCallback = {}) {
        return Send(requestInfo.ToMultiPartRequest(formData, pexaToken), requestInfo, Reading<T>(successCallback),
                    errorCallback, authentication);
    }

    /// A send that nobody waits for. A 401 leaves the token in place and has the watcher log in again.
    engine::SequenceHandle SendRequestAsync(const RequestInfo& requestInfo);

    /// Dropped while the device is offline. Each full batch is sent at once, and the rest when the app pauses.
    void AddLogRequestToQueue(EventItem eventItem);

    // These write only when `logRuntime` is on.
    void Log(const std::string& message) const;
    void LogWarning(const std::string& message) const;
    void LogError(const std::string& message) const;
    void LogException(const std::exception& exception) const { LogError(exception.what()); }

protected:
    explicit PexaClientBase(ClientSettings settings);

    virtual LoginInfo GetLoginInfo(const std::string& appId) const = 0;
    /// Makes this the SDK's client.
    void OnCreate() override;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void Init(LoginInfo info);
    void RefillRetries();
    /// Seconds until another attempt may go out: none after a success, and a second after each attempt since.
    double BackOff() const;
    engine::SequenceHandle SendLogin(TextCallback errorCallback);
    void ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse);
    engine::Sequence WatchRelogin();

    template <class T>
    TextCallback Reading(Success<T> callback) const {
        if (!callback) return {};
        return [this, callback](const std::string& body) {
            callback(PexaSerializer::Deserialize<T>(body, GetResolver()));
        };
    }
    engine::SequenceHandle Send(platform::HttpRequest request, const RequestInfo& requestInfo, TextCallback onBody,
                                TextCallback errorCallback, Authentication authentication);
    void OnBackgroundAnswer(const RequestInfo& requestInfo, const platform::HttpResponse& answer);
    void LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const;

    void SendQueue();
    std::vector<EventItem> TakeBatch();
    RequestInfo BatchRequest(const std::vector<EventItem>& batch) const;
    engine::SequenceHandle SendEventBatchMainThread(const std::vector<EventItem>& batch);
    engine::SequenceHandle SendEventBatchBackgroundThread(const std::vector<EventItem>& batch);
    engine::Sequence FlushQueue();

    ClientSettings settings;
    Constants constants;
    DomainHelper domains;
    DurationTrackers trackers;
    RequestContentType requestContentType = RequestContentType::Json;
    bool isSetUp = false;

    std::optional<LoginInfo> loginInfo;
    std::string pexaToken;
    std::string userId;
    int retryCount = 0;
    int loginsSinceSuccess = 0;
    double lastLoginTime = 0;  ///< real time
    engine::Tween laterLogin;
    bool shouldRelogin = false;
    engine::DateTime loginTimestamp;  ///< of the last 401 that asked for a relogin
    engine::SequenceHandle reloginWatcher;
    std::int64_t utcTimeFromStartUp = 0;
    double timeSendScore = 0;
    std::deque<EventItem> requestQueue;
};

}  // namespace Pexa
