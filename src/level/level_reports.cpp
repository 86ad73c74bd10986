/*
 * Turns the moments of a level into analytics calls, naming the level by the `LevelGoal` it is
 * handed. Some events go to `Api()` whatever the connection, while the tracking records, the first
 * win and the publisher's level record are sent only when the device is online. Preferences hold
 * what must outlast a session: the furthest chapter reached and the failed attempts.
 */
#include "level/level_reports.h"

#include <fmt/core.h>

#include "core/data/data_controller.h"
#include "level/game_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/publisher_analytics.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/tracking_records.h"

namespace level::report {
namespace {

constexpr const char* REACHED_CHAPTER = "user_property_level";
constexpr const char* REACHED_EVENT = "user_property_event";

services::APIController& Api() {
    return services::APIController::Instance();
}

// Offline the record is dropped here, not kept for later.
void Track(const LevelGoal& goal, const char* outcome) {
    if (platform::GetDevice().IsOnline()) Api().LogLevelStart({goal.Name(), outcome});
}

// Each chapter and star count has its own funnel, with priorities counted from 0. Level 5 of
// chapter 2 with 1 star held logs "Restaurant 2_1", "Play Level 5" and priority 4; level 1 with no
// stars logs "StartGame" instead.
void LogFunnel(const LevelGoal& goal) {
    const bool isFirstPlay = goal.id == 1 && goal.stars == 0;
    platform::GetPublisherAnalytics().LogFunnel({.level = GameController::LevelCountChange(goal.chapter, goal.id),
                                                 .funnelName = fmt::format("Restaurant {}_{}", goal.chapter, goal.stars),
                                                 .action = isFirstPlay ? "StartGame" : fmt::format("Play Level {}", goal.id),
                                                 .priority = goal.id - 1});
}

}  // namespace

void LevelOpened(const LevelGoal& goal) {
    Api().LogEventLevelStart(goal.Name());
    Track(goal, "start");
}

void PlayStarted(const LevelGoal& goal) {
    auto& prefs = platform::Prefs();
    // With nothing stored the reached chapter is 1, so a level of chapter 1 does not pass the
    // strict comparison below.
    const int reachedChapter = prefs.GetInt(REACHED_CHAPTER, 1);
    const int reachedEvent = prefs.GetInt(REACHED_EVENT, core::FIRST_EVENT_CHAPTER);
    const std::string chapter = std::to_string(goal.chapter);

    if (reachedChapter < goal.chapter) Api().SetProperty("Chapter", chapter);
    LogFunnel(goal);
    const bool countsEvents = core::IsEventChapter(reachedEvent);
    if ((countsEvents ? reachedEvent : reachedChapter) < goal.chapter) {
        prefs.SetInt(countsEvents ? REACHED_EVENT : REACHED_CHAPTER, goal.chapter);
        Api().SetProperty("Chapter", chapter);
    }
    // Sent at every start, while "Chapter" waits for a chapter beyond a stored one.
    Api().SetProperty("Level", goal.Name());
}

void FirstWin(const LevelGoal& goal) {
    // The preference counts failures only and the 1 is the win itself, so a win after two failures
    // reports "3".
    const int attempts = platform::Prefs().GetInt(goal.AttemptKey()) + 1;
    if (platform::GetDevice().IsOnline()) {
        Api().LogFirstWin({"fw_" + goal.Name(), "firstwin", std::to_string(attempts), Api().TypeUser()});
    }
    // Runs offline too, and only after the count has been read. The key must come from the same
    // goal that counted the failures, since the stars are part of it.
    platform::Prefs().DeleteKey(goal.AttemptKey());
}

void LevelEnded(const LevelGoal& goal, bool won, int seconds) {
    Api().LogEventLevelEnd(goal.Name());
    // The event above is logged either way; offline, the publisher's record and the tracking
    // record are both skipped.
    if (!platform::GetDevice().IsOnline()) return;
    // The difficulty names the star being tried for: with 0 stars held it reads "1 sao".
    platform::GetPublisherAnalytics().LogLevel({.level = GameController::LevelCountChange(goal.chapter, goal.id),
                                                .duration = seconds,
                                                .difficulty = fmt::format("{} sao", goal.stars + 1),
                                                .status = won ? platform::LevelStatus::Pass : platform::LevelStatus::Fail});
    Track(goal, won ? "win" : "lose");
}

void LevelQuit(const LevelGoal& goal) {
    platform::GetAnalytics().LogEvent("pause_panel", {{"quit_level", 1}});
    Track(goal, "quit");
}

void ItemUsed(int itemId) {
    // Callers pass only the item, so the level's name is read from the level held at this moment,
    // which must exist or `CurrentLevel` throws.
    const std::string item = core::Data().GetItemName(itemId), level = LevelGoal::Current().Name();
    Api().LogEventUseItem(item, level);
    Api().LogEventUseVipItem(item, level);
}

}  // namespace level::report
