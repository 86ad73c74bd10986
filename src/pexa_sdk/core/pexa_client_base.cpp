/*
 * Logs in to the backend, keeps the token and sends requests and batches of events with it. Init
 * leads through Login and SendLogin to ProcessLoginInfo, which stores the token, the clock offset
 * and the limits. After a 401, Send clears the token and logs in at once, while SendRequestAsync
 * only raises shouldRelogin for the WatchRelogin loop. Both ways share loginsSinceSuccess and
 * lastLoginTime, from which BackOff spaces the attempts. Events wait in requestQueue until a batch
 * is full or the app pauses.
 */
#include "pexa_sdk/core/pexa_client_base.h"

#include <limits>

#include "engine/log.h"
#include "engine/string_tools.h"
#include "engine/world.h"
#include "pexa_sdk/analytics/pexa_analytics.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace Pexa {
namespace {

using platform::HttpResponse;

constexpr float LOGIN_RETRY_DELAY = 1;
constexpr double RELOGIN_CHECK_PERIOD = 0.1;
constexpr double RELOGIN_QUIET_TIME = 5;
// Credited to timeSendScore on each fixed update, so a limit of 20 seconds takes about 1000
// updates.
constexpr double FIXED_STEP = 0.02;
constexpr double LOGIN_SPACING = 1;

// The cast drops the fraction before multiplying: 12.9 seconds count as 12, so the clock built on
// this moves in whole seconds.
std::int64_t TicksSinceStartUp() {
    return std::int64_t(engine::Time().real) * engine::DateTime::TICKS_PER_SECOND;
}

/// The web player has no background threads.
bool IsWebPlatform() {
    return LoginInfo::GetOS() == LoginInfo::OS_WEB;
}

}  // namespace

ClientSettings ClientSettings::Configured() {
    const platform::Settings& all = platform::GetSettings();
    return {.appId = all.Text("backend_app_id"),
            .loginRetry = all.Number("backend_login_retry"),
            .logRuntime = all.Switch("backend_log"),
            .environment = all.Switch("backend_development") ? Environment::Development : Environment::Production,
            .autoLogin = all.Switch("backend_auto_login")};
}

PexaClientBase::PexaClientBase(ClientSettings settings) : settings(std::move(settings)) {}

// A client counts only once its OnCreate has run, so a derived class that overrides OnCreate must
// call this one's.
PexaClientBase* PexaClientBase::GetInstance() {
    for (PexaClientBase* client : engine::FindAll<PexaClientBase>()) {
        if (client->isSetUp) return client;
    }
    return nullptr;
}

void PexaClientBase::OnCreate() {
    isSetUp = true;
    // Gives the URLs a base even before Init, which replaces it with that of the configured
    // environment.
    domains.SetDomain(Environment::Production);
    if (settings.autoLogin) Init(GetLoginInfo(settings.appId));
}

void PexaClientBase::OnStart() {
    if (isSetUp) trackers.OnLoadGame();
}

void PexaClientBase::OnFixedUpdate() {
    timeSendScore += FIXED_STEP;
}

void PexaClientBase::OnAppPause(bool paused) {
    if (!isSetUp) return;
    trackers.OnPause(paused);
    // FlushQueue takes events off the queue before it sends them, and a send while logged out is
    // skipped, so these checks keep the events waiting instead of losing them.
    if (paused && IsLoggedIn() && platform::GetDevice().IsOnline() && !IsWebPlatform()) Start(FlushQueue());
}

void PexaClientBase::OnAppQuit() {
    if (isSetUp) trackers.OnQuit();
}

void PexaClientBase::Init(Environment environment, const std::optional<std::string>& deviceId) {
    if (settings.autoLogin) return engine::log::Error("autoLogin=true so can't call Init method");
    LoginInfo info = GetLoginInfo(settings.appId);
    // An empty id given here makes IsValid fail, and Login then returns without sending anything.
    if (deviceId) info.deviceId = *deviceId;
    // Must be set before the private Init, which picks the addresses by it.
    settings.environment = environment;
    Init(std::move(info));
}

void PexaClientBase::Init(LoginInfo info) {
    const bool isProduction = settings.environment == Environment::Production;
    engine::log::Info("Pexa Environment: {}", isProduction ? "Production" : "Development");
    loginInfo = std::move(info);
    domains.SetDomain(settings.environment);
    pexaToken.clear();
    RefillRetries();
    Login();
    // Comes after Login, which trims the appId that the watcher's loop tests. A watcher that still
    // runs is kept, since it reads loginInfo afresh on each pass.
    if (!reloginWatcher.IsRunning()) reloginWatcher = Start(WatchRelogin());
}

void PexaClientBase::RefillRetries() {
    retryCount = settings.loginRetry > 0 ? settings.loginRetry : std::numeric_limits<int>::max();
}

// For an attempt sent at 10.0, this gives 0.7 at 10.3 and 0 from 11.0 on.
double PexaClientBase::BackOff() const {
    if (loginsSinceSuccess == 0) return 0;
    return std::max(lastLoginTime + LOGIN_SPACING - engine::Time().real, 0.0);
}

void PexaClientBase::Login() {
    if (!loginInfo) return;
    loginInfo->appId = std::string(engine::Trim(loginInfo->appId));
    // Only a successful login or Init refills the count. With loginRetry 3 and a 401 to each
    // login, Send calls back here until three attempts are spent, and the fourth call stops.
    if (!loginInfo->IsValid() || retryCount <= 0) return;
    // Without a limit, a server that refuses every login would otherwise be asked again in every frame: a second
    // apart, as after an answer without a token.
    if (settings.loginRetry <= 0 && BackOff() > 0) {
        // One delayed call is enough however often Login is asked meanwhile; it passes through all
        // the checks above again.
        if (!laterLogin.IsActive()) laterLogin = AfterReal(float(BackOff()), [this] { Login(); });
        return;
    }
    --retryCount;
    SendLogin([this](const std::string& error) { LogError("Fail to login: " + error); });
}

engine::SequenceHandle PexaClientBase::SendLogin(TextCallback errorCallback) {
    // Counted before the answer is known, and for the watcher's attempts as well, though these
    // don't use up retryCount.
    ++loginsSinceSuccess;
    lastLoginTime = engine::Time().real;
    RequestInfo request(domains.GetLoginUrl(requestContentType), "POST");
    GetRequestResolver().Resolve(request, *loginInfo);
    request.loggedBody = "";
    // Optional, because a login has to go out while there is no token; Required would make Send
    // skip it.
    return SendRequest<LoginResponse>(
        request, [this](const auto& answer) { ProcessLoginInfo(answer); }, std::move(errorCallback),
        Authentication::Optional);
}

void PexaClientBase::ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse) {
    const std::string token = loginResponse ? engine::ReplaceAll(loginResponse->accessToken, " ", "") : "";
    if (token.empty() || !platform::IsHeaderSafe(token)) {
        LogError("The login answer holds no usable token");
        // This goes through Login, so each unusable answer costs one of the limited attempts.
        After(LOGIN_RETRY_DELAY, [this] { Login(); });
        return;
    }
    RefillRetries();
    loginsSinceSuccess = 0;
    pexaToken = token;
    // Stores the distance between the two clocks. If the answer comes 12 seconds after the start,
    // GetUTCTimeInTicks at 20 seconds gives the backend's time plus 8 seconds. A time that
    // IsInstant refuses leaves the former offset.
    if (PexaUtils::IsInstant(loginResponse->utcTime)) utcTimeFromStartUp = loginResponse->utcTime - TicksSinceStartUp();
    shouldRelogin = false;
    userId = loginResponse->userId;
    // A size of 0 must not get in: SendQueue's loop would then go on forever with an empty queue.
    if (loginResponse->logBatchSize > 0) constants.LogBatchSize = loginResponse->logBatchSize;
    if (loginResponse->delayTimeSendScore > 0) constants.DelayTimeSendScore = loginResponse->delayTimeSendScore;
    // Listeners run once the token, user id and limits are in place, so they can send requests at
    // once.
    engine::Contain([this] { OnLoginSuccess(); });
    PexaAnalytics::TimePlayLog();
    trackers.timePlay.Restart();
    Log("Pexa is logged in");
}

// Awaits its own attempt before looking again, so its logins don't overlap each other. Only
// ProcessLoginInfo lowers shouldRelogin, so a failed attempt is repeated. The loop ends when
// loginInfo is no longer valid, and Init starts it anew.
engine::Sequence PexaClientBase::WatchRelogin() {
    while (loginInfo && loginInfo->IsValid()) {
        // The watcher has no limit either, so it too waits a second after a login that failed.
        if (shouldRelogin && BackOff() == 0) {
            const engine::SequenceHandle attempt = SendLogin([this](const std::string&) { LogError("Fail to login"); });
            co_await attempt;
        }
        co_await engine::RealSeconds(RELOGIN_CHECK_PERIOD);
    }
}

std::int64_t PexaClientBase::GetUTCTimeInTicks() const {
    return utcTimeFromStartUp + TicksSinceStartUp();
}

engine::SequenceHandle PexaClientBase::Send(platform::HttpRequest request, const RequestInfo& requestInfo,
                                            TextCallback onBody, TextCallback errorCallback,
                                            Authentication authentication) {
    if (authentication == Authentication::Required && !IsLoggedIn()) return {};
    return platform::Fetch(*this, std::move(request), [=, this](const HttpResponse& answer) {
        LogRequestInfo(requestInfo, answer.status);
        if (answer.Succeeded()) {
            if (onBody) onBody(answer.body);
        } else if (answer.status == HttpResponse::UNAUTHORIZED) {
            // Cleared first, so requests that need a login are skipped until a new token arrives.
            pexaToken.clear();
            Login();
        } else {
            LogError(answer.error);
            if (errorCallback) errorCallback(answer.error);
        }
    });
}

engine::SequenceHandle PexaClientBase::SendRequestAsync(const RequestInfo& requestInfo) {
    if (!IsLoggedIn()) return {};
    return platform::Fetch(*this, requestInfo.ToHttpRequestMessage(pexaToken), [=, this](const HttpResponse& answer) {
        // A callback that throws is logged here, unlike in Send, which lets the exception pass on.
        try {
            OnBackgroundAnswer(requestInfo, answer);
        } catch (const std::exception& failure) {
            LogException(failure);
        }
    });
}

void PexaClientBase::OnBackgroundAnswer(const RequestInfo& requestInfo, const HttpResponse& answer) {
    LogRequestInfo(requestInfo, answer.status);
    if (answer.Succeeded()) {
        if (requestInfo.callback) requestInfo.callback(answer.body);
    } else if (answer.status != HttpResponse::UNAUTHORIZED) {
        LogError(answer.error);
    } else if (platform::LocalNow() - loginTimestamp > RELOGIN_QUIET_TIME) {
        loginTimestamp = platform::LocalNow();
        shouldRelogin = true;
    }
}

void PexaClientBase::AddLogRequestToQueue(EventItem eventItem) {
    if (!platform::GetDevice().IsOnline()) return;
    requestQueue.push_back(std::move(eventItem));
    SendQueue();
}

void PexaClientBase::SendQueue() {
    // A loop, because a login may lower the batch size. If it falls from 10 to 4 while 9 events
    // wait, the next event makes 10, two batches go and 2 events stay.
    while (std::ssize(requestQueue) >= constants.LogBatchSize) {
        IsWebPlatform() ? SendEventBatchMainThread(TakeBatch()) : SendEventBatchBackgroundThread(TakeBatch());
    }
}

std::vector<EventItem> PexaClientBase::TakeBatch() {
    // The minimum allows a short last batch, which FlushQueue needs. The oldest events go first.
    const auto end = requestQueue.begin() + std::min<std::ptrdiff_t>(constants.LogBatchSize, std::ssize(requestQueue));
    std::vector<EventItem> batch(std::move_iterator(requestQueue.begin()), std::move_iterator{end});
    requestQueue.erase(requestQueue.begin(), end);
    return batch;
}

RequestInfo PexaClientBase::BatchRequest(const std::vector<EventItem>& batch) const {
    RequestInfo request(domains.GetLogEventUrl(requestContentType), "POST");
    GetRequestResolver().Resolve(request, batch);
    return request;
}

engine::SequenceHandle PexaClientBase::SendEventBatchMainThread(const std::vector<EventItem>& batch) {
    return SendRequest(BatchRequest(batch));
}

engine::SequenceHandle PexaClientBase::SendEventBatchBackgroundThread(const std::vector<EventItem>& batch) {
    return SendRequestAsync(BatchRequest(batch));
}

engine::Sequence PexaClientBase::FlushQueue() {
    for (bool isLast = false; !isLast && !requestQueue.empty();) {
        // Decided before TakeBatch shrinks the queue. With a size of 4 and 9 events, batches of 4,
        // 4 and 1 go, each after the answer to the one before. Events added during the last send
        // stay queued.
        isLast = std::ssize(requestQueue) <= constants.LogBatchSize;
        const engine::SequenceHandle send = SendEventBatchBackgroundThread(TakeBatch());
        co_await send;
    }
}

void PexaClientBase::Log(const std::string& message) const {
    if (settings.logRuntime) engine::log::Write(engine::log::Level::Info, message);
}

void PexaClientBase::LogWarning(const std::string& message) const {
    if (settings.logRuntime) engine::log::Write(engine::log::Level::Warning, message);
}

void PexaClientBase::LogError(const std::string& message) const {
    if (settings.logRuntime) engine::log::Write(engine::log::Level::Error, message);
}

void PexaClientBase::LogRequestInfo(const RequestInfo& requestInfo, int responseCode) const {
    Log(fmt::format("{}: {} send {} bytes \n{}", requestInfo.uri, responseCode, requestInfo.bodyRaw.size(),
                    requestInfo.GetDataString()));
}

}  // namespace Pexa
