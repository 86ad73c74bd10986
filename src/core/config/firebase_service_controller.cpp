/*
 * Fetches the remote configuration at start-up and hands out its items, mostly as a `ConfigText`
 * that pairs the remote value with a built-in name. Registration starts a short sequence that
 * checks the dependencies, and the callbacks then lead through the fetch to the activation. The
 * getters ask for the remote value at the moment of the call, so a `ConfigText` obtained earlier
 * keeps the older value.
 */
#include "core/config/firebase_service_controller.h"

#include <cctype>

#include "core/collaborators.h"
#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/cloud.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace core {
namespace {

namespace log = engine::log;

constexpr float START_DELAY = 0.1f;

platform::RemoteConfig& RemoteValues() {
    return engine::Use<platform::RemoteConfig>();
}

/// On one line, since most texts are JSON over many, and only their start, since a text may be of any size.
void LogText(std::string_view label, std::string_view text) {
    constexpr std::size_t LONGEST = 200;
    std::string line;
    for (const char c : engine::Trim(text)) {
        // The cast matters because `std::isspace` is undefined for negative values, which bytes
        // beyond ASCII can have as plain `char`.
        const bool isSpace = std::isspace(static_cast<unsigned char>(c));
        // A run of spaces and line breaks shrinks to one space, and the skipped characters do not
        // count towards the limit.
        if (isSpace && (line.empty() || line.back() == ' ')) continue;
        // Tested before appending, so a line of exactly 200 characters stays whole, while a longer
        // one is cut to 200 and gets the dots.
        if (line.size() == LONGEST) {
            line += "...";
            break;
        }
        line += isSpace ? ' ' : c;
    }
    log::Info("{}{}", label, line);
}

}  // namespace

void FirebaseServiceController::OnRegister() {
    platform::GetDevice().KeepScreenOn(true);
    Start(IEStart());
}

engine::Sequence FirebaseServiceController::IEStart() {
    co_await engine::RealSeconds(START_DELAY);
    // Looked up once, after the delay; a starter that appears later does not get this call.
    if (auto* analytics = engine::Find<AnalyticsStarter>()) analytics->InitPublisherSdk();
    RemoteValues().CheckDependencies(Guarded([this](const std::string& problem) {
        // A problem ends the start-up here: nothing is fetched, and `firebaseAuth` is not set.
        if (!problem.empty()) return log::Error("Could not resolve all Firebase dependencies: {}", problem);
        firebaseAuth = &engine::Use<platform::CloudAuth>();
        InitFirebase();
    }));
}

void FirebaseServiceController::InitFirebase() {
    RemoteValues().Fetch(Guarded([this](const std::string& fault) { OnFetchCompleted(fault); }));
}

void FirebaseServiceController::OnFetchCompleted(const std::string& fault) {
    if (fault.empty()) {
        if (auto* analytics = engine::Find<AnalyticsStarter>()) analytics->SetUserProperty();
        // Stands for a successful fetch; the activation is requested further down, in
        // `ActOnFetchStatus`.
        isCompleted = true;
        log::Info("Fetch completed successfully!");
    } else {
        log::Error("cant fetch remote config: {}", fault);
    }
    // Runs after a failure too, since the status can tell more than the fault, such as when
    // throttling ends.
    ActOnFetchStatus();
    // Also done after a failed fetch: `Parse` falls back to the built-in record, and without one
    // to `type` 0.
    remoteCMPData = GetRemoteCMPData().Parse<RemoteCMPData>();
}

void FirebaseServiceController::ActOnFetchStatus() {
    using Status = platform::FetchInfo::Status;
    const platform::FetchInfo info = RemoteValues().LastFetch();
    switch (info.status) {
        case Status::Success:
            // The time is copied into the callback, because `info` is gone when this method
            // returns and the callback may run later.
            return RemoteValues().Activate([time = info.fetchTime] {
                log::Info("Remote data loaded and ready (last fetch time {0}).", time.ToIso());
            });
        case Status::Throttled:
            return log::Info("Fetch throttled until {}", info.throttledEndTime.ToIso());
        case Status::Error:
            return log::Info("Fetch failed for unknown reason");
        case Status::Pending:
            return log::Info("Latest Fetch call still pending.");
    }
}

void FirebaseServiceController::SignOutAuth() {
    // There is nothing to sign out of until the dependency check has succeeded.
    if (firebaseAuth) firebaseAuth->SignOut();
}

ConfigText FirebaseServiceController::GetItemCollectPuzzle() const {
    const std::string key = "item_collect_puzzle_datas";
    LogText("Remote: ", Remote(key));
    return Get(key);
}

ConfigText FirebaseServiceController::GetAchivement() const {
    // The built-in name and the remote key differ here, so both are spelled out.
    return ConfigText("achivement", Remote("achivement_datas"));
}

ConfigText FirebaseServiceController::GetRemoteCMPData() const {
    ConfigText text = Get("Remote_CMP");
    // The digit in the label tells the source: 1 for the remote value, 0 for the built-in text.
    LogText(text.IsRemote() ? "Remote_CMP1: " : "Remote_CMP0: ", text.Text());
    return text;
}

ConfigText FirebaseServiceController::GetLevelData(const std::string& key) const {
    // The key serves twice, as the remote key and as the file name below the levels folder.
    return ConfigText(fmt::format("{}/{}", LEVELS_FOLDER, key), Remote(key));
}

ConfigText FirebaseServiceController::GetEventLevelData(const std::string& key) const {
    return ConfigText(fmt::format("{}/{}", EVENT_LEVELS_FOLDER, key), Remote(key));
}

ConfigText FirebaseServiceController::GetRestaurantData(const std::string& key) const {
    return ConfigText("RestaurantsData/" + key, Remote(key));
}

ConfigText FirebaseServiceController::GetEventRestaurantData(const std::string& key) const {
    // Only the built-in name carries the "Events/" folder. The remote key is used bare, so an
    // event restaurant sharing a key with an ordinary one would also share its remote value.
    ConfigText text("Events/RestaurantsData/" + key, Remote(key));
    if (const std::string found = text.Text(); !found.empty()) LogText(text.IsRemote() ? "" : "AAAAAAAAAA: ", found);
    return text;
}

std::string FirebaseServiceController::GetABtestingIndex() const {
    // The remote value comes first, then the stored preference of the same name, then "0".
    return RemoteOr(pref::AB_TESTING, platform::Prefs().GetString(pref::AB_TESTING, "0"));
}

std::string FirebaseServiceController::GetABTestShop() const {
    // There is no fallback: an empty result means that the remote value is absent or blank.
    return std::string(engine::Trim(Remote("showshopfull")));
}

std::string FirebaseServiceController::GetRateConfig() const {
    return RemoteOr(pref::RATE_CONFIG, platform::Prefs().GetString(pref::RATE_CONFIG, "0"));
}

std::string FirebaseServiceController::GetCustomerData() const {
    return RemoteOr("customer_data", "100");
}

std::string FirebaseServiceController::Remote(const std::string& key) const {
    return RemoteValues().GetString(key);
}

std::string FirebaseServiceController::RemoteOr(const std::string& key, std::string fallback) const {
    std::string value = Remote(key);
    // Empty counts as not set, so a remote value cannot blank out the fallback, whereas "0" does
    // replace it.
    return value.empty() ? fallback : value;
}

}  // namespace core
