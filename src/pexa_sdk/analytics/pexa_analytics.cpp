/*
 * Turns typed calls into named events whose parameters are text, and hands them to the client's
 * queue. The fixed events gather their own values, append the player's audience through With and
 * end in LogEvent, which adds the backend's time and refuses a blank event name. The level and
 * task overloads without a duration read it from the client's trackers, then call the overload
 * that takes one. While GetInstance finds no client, no event is logged.
 */
#include "pexa_sdk/analytics/pexa_analytics.h"

#include <array>

#include "engine/log.h"
#include "engine/string_tools.h"
#include "pexa_sdk/core/pexa_client_base.h"

namespace Pexa::PexaAnalytics {
namespace {

// Indexed by the enum's number, so the order must follow LevelTrackingStatus: quit is 3 and gives
// "quit". A number outside the list makes at() throw.
constexpr std::array LEVEL_STATUS_NAMES{"start", "win", "lose", "quit"};
constexpr std::array TASK_STATUS_NAMES{"start", "candone", "done"};

// The audience goes after the event's own values. EventItem keeps the last value of a repeated
// name, so an own parameter called "group" would lose its value to the audience's.
std::vector<Parameter> With(const Audience& audience, std::vector<Parameter> parameters) {
    parameters.insert(parameters.end(),
                      {{"group", audience.group}, {"subGroup", audience.subGroup}, {"userType", audience.userType}});
    return parameters;
}

bool IsTaskNamed(Text taskName) {
    const bool isNamed = !engine::Trim(taskName).empty();
    if (!isNamed) engine::log::Error("taskName is null or empty!!");
    return isNamed;
}

}  // namespace

void LogEvent(Text eventName, const std::vector<Parameter>& parameters) {
    PexaClientBase* client = PexaClientBase::GetInstance();
    if (!client) return;
    if (engine::Trim(eventName).empty()) return engine::log::Error("eventName is null or empty!!");
    EventItem item(eventName);
    // Added before the caller's parameters, so a caller who passes a "utcTime" replaces this
    // value.
    item.AddParameter({"utcTime", client->GetUTCTimeInTicks()});
    for (const Parameter& parameter : parameters) {
        // A nameless parameter is left out while the event still goes. The name isn't trimmed
        // here, so one made of blanks passes.
        parameter.name.empty() ? engine::log::Error("Parameter name is null or empty!!") : item.AddParameter(parameter);
    }
    client->AddLogRequestToQueue(std::move(item));
}

void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, int duration, const Audience& audience) {
    LogEvent("level_log", With(audience, {{"currentLevel", currentLevel},
                                          {"levelStatus", LEVEL_STATUS_NAMES.at(int(levelStatus))},
                                          {"duration", duration}}));
}

void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, const Audience& audience) {
    PexaClientBase* client = PexaClientBase::GetInstance();
    if (!client) return;
    PexaLevelDuration& levels = client->Trackers().levels;
    // The level must be started before its duration is read below, and removed only after that;
    // win, lose and quit each end it.
    if (levelStatus == LevelTrackingStatus::start) levels.StartLevel(currentLevel);
    LevelLog(currentLevel, levelStatus, levels.GetLevelDuration(currentLevel), audience);
    if (levelStatus != LevelTrackingStatus::start) levels.RemoveLevel(currentLevel);
}

void TaskQuestLog(int targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration,
                  const Audience& audience) {
    if (!IsTaskNamed(taskName)) return;
    LogEvent("task_quest_log", With(audience, {{"targetLevel", targetLevel},
                                               {"taskName", taskName},
                                               {"taskPriority", taskPriority},
                                               {"status", TASK_STATUS_NAMES.at(int(status))},
                                               {"duration", duration}}));
}

void TaskQuestLog(int targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, const Audience& audience) {
    PexaClientBase* client = PexaClientBase::GetInstance();
    // The name is checked here too, because the check in the overload called below comes only
    // after the tracker has been used.
    if (!client || !IsTaskNamed(taskName)) return;
    PexaTaskQuestDuration& tasks = client->Trackers().tasks;
    if (status == TaskQuestStatus::start) tasks.StartTask(taskName);
    TaskQuestLog(targetLevel, taskName, taskPriority, status, tasks.GetTaskDuration(taskName), audience);
    // A candone event keeps the task tracked, so that the later done can still ask for its
    // duration.
    if (status == TaskQuestStatus::done) tasks.RemoveTask(taskName);
}

void AdImpressionLog(int targetLevel, Text adPlatform, Text adSource, Text adType, double value,
                     const Audience& audience) {
    LogEvent("ad_impression_log", With(audience, {{"targetLevel", targetLevel},
                                                  {"adPlatform", adPlatform},
                                                  {"adSource", adSource},
                                                  {"adType", adType},
                                                  {"value", value}}));
}

void AdImpressionLog(int targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value,
                     const Audience& audience) {
    // Every value but Ironsource is reported as Applovin, so another platform in the enum needs
    // its own case here.
    const char* name = adPlatform == AdPlatform::Ironsource ? "Ironsource" : "Applovin";
    AdImpressionLog(targetLevel, name, adSource, adType, value, audience);
}

void AdsLog(int targetLevel, AdType adType, Text adWhere, AdActionType actionType, const Audience& audience) {
    auto parameters = With(audience, {{"targetLevel", targetLevel}, {"adType", int(adType)}, {"adWhere", adWhere}});
    // Appended after With, so it follows the audience's values. The enum's numbers are sent as
    // they are: a click on a reward ad has adType 2 and actionType 2.
    parameters.emplace_back("actionType", int(actionType));
    LogEvent("ads_log", parameters);
}

void ResourceLog(int targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail, std::int64_t amount,
                 const Audience& audience) {
    LogEvent("resource_log", With(audience, {{"targetLevel", targetLevel},
                                             {"flowType", int(flowType)},
                                             {"currency", currency},
                                             {"source", source},
                                             {"sourceDetail", sourceDetail},
                                             {"amount", amount}}));
}

void FunnelLog(Text funnelName, int priority, Text actionName, const Audience& audience) {
    LogEvent("funnel_log",
             With(audience, {{"funnelName", funnelName}, {"actionName", actionName}, {"priority", priority}}));
}

void TimePlayLog() {
    PexaClientBase* client = PexaClientBase::GetInstance();
    // Without a client the duration counts as 0, which the check below turns away.
    // ProcessLoginInfo calls this before it restarts the timer that is read here.
    const int seconds = client ? client->Trackers().timePlay.GetDuration() : 0;
    if (seconds >= 1) LogEvent("time_play_log", {{"duration", seconds}});
}

}  // namespace Pexa::PexaAnalytics
