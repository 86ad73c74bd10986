#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pexa_sdk/core/models.h"

namespace Pexa {

enum class LevelTrackingStatus { start, win, lose, quit };
enum class TaskQuestStatus { start, candone, done };
enum class AdType { interstitial = 1, reward, banner };
enum class AdActionType { show = 1, click, view };
enum class FlowType { earn = 1, spend };
enum class AdPlatform { Ironsource = 1, Applovin };

/// Who the player is, as nearly every fixed event reports it.
struct Audience {
    std::string group, userType, subGroup;
};

/// Events for the backend, each stamped with its clock. Logging never waits and never reports back.
namespace PexaAnalytics {

using Text = const std::string&;

void LogEvent(Text eventName, const std::vector<Parameter>& parameters = {});

void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, int duration, const Audience& audience);
/// The level tracker supplies the duration.
void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, const Audience& audience);

void TaskQuestLog(int targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration,
                  const Audience& audience);
/// The task tracker supplies the duration.
void TaskQuestLog(int targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, const Audience& audience);

void AdImpressionLog(int targetLevel, Text adPlatform, Text adSource, Text adType, double value,
                     const Audience& audience);
void AdImpressionLog(int targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value,
                     const Audience& audience);
void AdsLog(int targetLevel, AdType adType, Text adWhere, AdActionType actionType, const Audience& audience);
void ResourceLog(int targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail, std::int64_t amount,
                 const Audience& audience);
void FunnelLog(Text funnelName, int priority, Text actionName, const Audience& audience);
/// The play time since the previous login, unless it is under a second.
void TimePlayLog();

}  // namespace PexaAnalytics

}  // namespace Pexa
