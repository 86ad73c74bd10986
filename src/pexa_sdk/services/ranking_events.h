#pragma once

#include <cstdint>
#include <functional>

#include "engine/entity.h"
#include "engine/json.h"

/// Timed rankings that the backend runs. The "raw" records are its answers; callers get them taken apart.
namespace Pexa {

struct RewardTopRawData {
    std::string topRange;  ///< "1|3"
    std::string reward;

    void Describe(engine::json::Fields& field) { field("topRange", topRange)("reward", reward); }
};

/// The reward of a range of ranks. A bound that cannot be read is 0.
struct RewardTopData {
    explicit RewardTopData(const RewardTopRawData& raw = {});

    int fromTop, toTop;
    std::string reward;

    void Describe(engine::json::Fields& field) { field("fromTop", fromTop)("toTop", toTop)("reward", reward); }
};

/// What the raw and the finished form of a running event have in common.
struct EventHeading {
    std::string id, scoreType;
    std::string triggerPoint;  ///< of a progress event only
    int eventType = 0;
    std::int64_t endTime = 0, endClaimTime = 0;
    std::string milestones;

    void Describe(engine::json::Fields& field);
};

struct EventRawData : EventHeading {
    std::vector<RewardTopRawData> rewards;

    void Describe(engine::json::Fields& field);
};

struct EventData : EventHeading {
    explicit EventData(const EventRawData& raw = {})
        : EventHeading(raw), rewards(raw.rewards.begin(), raw.rewards.end()) {}

    std::vector<RewardTopData> rewards;

    void Describe(engine::json::Fields& field);
};

/// A row of a leaderboard, from "id|name|avatar|score"; a fifth part marks the player's own.
struct UserData {
    explicit UserData(const std::string& row = {});

    std::string userId, userName, avatar;
    int score;
    bool isSelf;

    void Describe(engine::json::Fields& field);
};

struct EventOutcome {
    std::string id;
    int top = 0;  ///< the rank reached
    std::string reward, milestones;

    void Describe(engine::json::Fields& field) {
        field("id", id)("top", top)("reward", reward)("milestones", milestones);
    }
};

struct EventFinishedRawData : EventOutcome {
    std::vector<std::string> topPlayerRawDatas;

    void Describe(engine::json::Fields& field);
};

struct EventFinishedData : EventOutcome {
    explicit EventFinishedData(const EventFinishedRawData& raw = {})
        : EventOutcome(raw), topPlayerDatas(raw.topPlayerRawDatas.begin(), raw.topPlayerRawDatas.end()) {}

    std::vector<UserData> topPlayerDatas;

    void Describe(engine::json::Fields& field);
};

template <class Item>
using ListCallback = std::function<void(const std::vector<Item>&)>;

/// Events found by a trigger point.
namespace PexaEventProgress {

void GetEventData(const std::string& triggerPoint, std::function<void(const EventData&)> onEventExist);
/// Dropped when it comes too soon after the last one, or after the client's creation.
void UpdateScore(const std::string& eventId, int score);
void ClaimReward(const std::string& eventId, engine::Action onSuccess, engine::Action onFail);
void GetFinishEvents(ListCallback<EventFinishedData> onComplete);

}  // namespace PexaEventProgress

/// Events found by a rating point.
namespace PexaEventTimeline {

void GetActiveEventsData(double ratingPoint, ListCallback<EventData> onComplete);
void UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score, ListCallback<UserData> onComplete);
void ClaimReward(const std::string& eventId, engine::Action onSuccess, engine::Action onFail);
void GetFinishEvents(ListCallback<EventFinishedData> onComplete);

}  // namespace PexaEventTimeline

}  // namespace Pexa
