/*
 * Small components that each show one part of the SDK or engine through the log. One times a task
 * by key presses once the client has logged in, one reports what the house-ad player does, and one
 * writes JSON in two ways. They share no state with each other.
 */
#include <nlohmann/json.hpp>

#include "engine/input.h"
#include "engine/log.h"
#include "pexa_sdk/ads/pexa_ads_controller.h"
#include "pexa_sdk/analytics/pexa_analytics.h"
#include "pexa_sdk/core/pexa_core.h"
#include "platform/files.h"
#include "samples.h"

namespace sample {
namespace {

using namespace Pexa;
using engine::json::Write;
using engine::log::Info;

constexpr int CURRENT_LEVEL = 1;
constexpr const char* TASK_NAME = "quest_1";

// The status is reported first, without a duration. Start returns before the tracker is asked; the
// other two print the duration it holds under the task's name.
void LogTask(TaskQuestStatus status) {
    PexaAnalytics::TaskQuestLog(CURRENT_LEVEL, TASK_NAME, 1, status, {});
    if (status == TaskQuestStatus::start) return Info("Start Quest: {}", TASK_NAME);
    Info("Done Quest: {} - {}s", TASK_NAME, PexaCore::Instance().Trackers().tasks.GetTaskDuration(TASK_NAME));
}

struct NameRecord {
    std::string firstName;

    void Describe(engine::json::Fields& field) { field("firstName", firstName); }
};

}  // namespace

void PexaDurationSample::OnCreate() {
    Info("{}", platform::GetFiles().Root().string());
}

void PexaDurationSample::OnStart() {
    Start(ListenOnceLoggedIn());
}

engine::Sequence PexaDurationSample::ListenOnceLoggedIn() {
    co_await engine::Until([] { return PexaCore::Instance().IsLoggedIn(); });
    // Connected only after the login, so earlier presses are lost to it. The whole text must
    // match: "sc" typed in one go does nothing.
    engine::GetInput().onText.Connect(*this, [](const std::string& key) {
        if (key == "s") LogTask(TaskQuestStatus::start);
        if (key == "c") LogTask(TaskQuestStatus::candone);
        if (key == "e") LogTask(TaskQuestStatus::done);
    });
}

void PexaDurationSample::OnAppPause(bool paused) {
    Info("OnAppPause: {}", paused);
}

void PexaAdsEventController::OnStart() {
    // Taken once, at the start, so the player has to exist by then.
    PexaAdsController& player = PexaAdsController::Instance();
    player.OnAdClickEvent.Connect(*this, [](const PexaAdsData& ad) { Info("Click Ad: {}", Write(ad)); });
    player.OnAdOpenedEvent.Connect(*this, [](const PexaAdsData& ad) { Info("Opened Ad: {}", Write(ad)); });
    player.OnAdCloseEvent.Connect(*this, [](const PexaAdsData& ad) { Info("Close Ad: {}", Write(ad)); });
    player.OnAdLoadFailEvent.Connect(*this, [](const std::string& error) { engine::log::Error("{}", error); });
    // Unlike a failed load, which brings only a text, a failed opening also brings the ad, so its
    // file can be named.
    player.OnAdOpenFailEvent.Connect(*this, [](const PexaAdsData& ad, const std::string& error) {
        engine::log::Error("Open Ad {} fail: {}", ad.fileName, error);
    });
}

void JsonController::OnStart() {
    // nlohmann makes an object of a list whose elements are all pairs that begin with a string;
    // otherwise it would be an array.
    const engine::json::Json person{
        {"age", 30},
        {"firstName", "Sam"},
        {"isMale", true},
        {"data", {{"address", "1 Sample Street"}, {"phone", "555-0100"}, {"provinId", 100000}}}};
    Info("Record writer: {}", Write(NameRecord{"Sam"}));
    Info("Free-form writer: {}", person.dump());
}

}  // namespace sample
