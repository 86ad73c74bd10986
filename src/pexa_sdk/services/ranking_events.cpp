/*
 * Fetches timed ranking events, sends scores and claims rewards through BackendCall, for two
 * families of events with their own endpoints. Answers are read into raw records whose rank ranges
 * and player rows are packed into text, and the constructors here take that text apart before a
 * caller's callback sees it. Claims of both families share one helper. Nothing is kept here
 * between calls; the limit on sending progress scores lives in the client.
 */
#include "pexa_sdk/services/ranking_events.h"

#include "engine/string_tools.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "pexa_sdk/services/backend_call.h"

namespace Pexa {
namespace {

constexpr auto GAME = &DomainHelper::domainGame;

namespace progress {
// Both namespaces claim and list finished events at the same paths, and rankingType alone tells
// them apart: 2 here, 1 for the timeline.
constexpr Endpoint GetEventDataUrl{GAME, "/api/sdk/ranking/events?rankingType=2&triggerPoint={0}"};
constexpr Endpoint SendScoreUrl{GAME, "/api/sdk/ranking/updatescore?rankingType=2", "POST"};
constexpr Endpoint ClaimRewardUrl{GAME, "/api/sdk/ranking/claim/{0}?rankingType=2"};
constexpr Endpoint GetFinishEventsUrl{GAME, "/api/sdk/ranking/finishes?rankingType=2"};
}  // namespace progress

namespace timeline {
constexpr Endpoint GetEventDataUrl{GAME, "/api/sdk/ranking/events?rankingType=1&ratingPoint={0}"};
constexpr Endpoint GetLeaderboardUrl{GAME, "/api/sdk/ranking/leaderboard/{0}?score={1}&rankingType=1", "POST"};
constexpr Endpoint ClaimRewardUrl{GAME, "/api/sdk/ranking/claim/{0}?rankingType=1"};
constexpr Endpoint GetFinishEventsUrl{GAME, "/api/sdk/ranking/finishes?rankingType=1"};
}  // namespace timeline

struct EventScoreUpdateData : ISerializableObject {
    EventScoreUpdateData(std::string eventId, int score) : eventId(std::move(eventId)), score(score) {}

    std::string eventId;
    int score;

    void Describe(engine::json::Fields& field) override { field("eventId", eventId)("score", score); }
};

// Claimed means that the answer is exactly the text "1". Another answer, such as "0", runs onFail
// just as a failed call does, so the caller cannot tell the two apart.
void Claim(const Endpoint& endpoint, const std::string& eventId, engine::Action onSuccess, engine::Action onFail) {
    BackendCall(endpoint).InPath(eventId).ReadText(
        [onSuccess, onFail](const std::string& answer) { Notify(answer == "1" ? onSuccess : onFail); },
        [onFail](const std::string&) { Notify(onFail); });
}

}  // namespace

RewardTopData::RewardTopData(const RewardTopRawData& raw) : reward(raw.reward) {
    auto bounds = engine::Split(raw.topRange, '|');
    // Cutting or padding to two parts makes both indexes valid: "1|3" gives 1 and 3, while "5"
    // gives fromTop 5 and toTop 0.
    bounds.resize(2);
    fromTop = engine::ParseInt(bounds[0]).value_or(0);
    toTop = engine::ParseInt(bounds[1]).value_or(0);
}

UserData::UserData(const std::string& row) {
    constexpr std::size_t COLUMNS = 4;
    auto columns = engine::Split(row, '|');
    // Must be read before the resize, which leaves four columns in every case. The fifth part
    // counts by being there, whatever it holds: "7|Ann|a.png|120|x" is the player's own row, with
    // score 120. A short row such as "7|Ann" gets an empty avatar and score 0.
    isSelf = columns.size() > COLUMNS;
    columns.resize(COLUMNS);
    userId = columns[0];
    userName = columns[1];
    avatar = columns[2];
    score = engine::ParseInt(columns[3]).value_or(0);
}

void EventHeading::Describe(engine::json::Fields& field) {
    field("id", id)("scoreType", scoreType)("triggerPoint", triggerPoint)("eventType", eventType);
    field("endTime", endTime)("endClaimTime", endClaimTime)("milestones", milestones);
}

void EventRawData::Describe(engine::json::Fields& field) {
    EventHeading::Describe(field);
    field("rewards", rewards);
}

void EventData::Describe(engine::json::Fields& field) {
    EventHeading::Describe(field);
    field("rewards", rewards);
}

void UserData::Describe(engine::json::Fields& field) {
    field("userId", userId)("userName", userName)("avatar", avatar)("score", score)("isSelf", isSelf);
}

void EventFinishedRawData::Describe(engine::json::Fields& field) {
    EventOutcome::Describe(field);
    field("topPlayerRawDatas", topPlayerRawDatas);
}

void EventFinishedData::Describe(engine::json::Fields& field) {
    EventOutcome::Describe(field);
    field("topPlayerDatas", topPlayerDatas);
}

void PexaEventProgress::GetEventData(const std::string& triggerPoint,
                                     std::function<void(const EventData&)> onEventExist) {
    BackendCall(progress::GetEventDataUrl).InQuery(triggerPoint).Read<EventRawData>([onEventExist](const auto& raw) {
        // Without an event the callback is not run, and the caller is told of no failure either.
        if (raw) Notify(onEventExist, EventData(*raw));
    });
}

void PexaEventProgress::UpdateScore(const std::string& eventId, int score) {
    PexaClientBase* client = PexaClientBase::GetInstance();
    if (!client || !client->IsAllowSendScore()) return;
    BackendCall(progress::SendScoreUrl).WithBody(EventScoreUpdateData(eventId, score)).ReadText({});
    // The wait starts again with each score sent, whatever the backend answers, since ReadText
    // gets no callback. A score lost on the way is not repeated from here.
    client->ResetTimeSendScore();
}

void PexaEventProgress::ClaimReward(const std::string& eventId, engine::Action onSuccess, engine::Action onFail) {
    Claim(progress::ClaimRewardUrl, eventId, std::move(onSuccess), std::move(onFail));
}

void PexaEventProgress::GetFinishEvents(ListCallback<EventFinishedData> onComplete) {
    BackendCall(progress::GetFinishEventsUrl).ReadList<EventFinishedRawData>(std::move(onComplete));
}

void PexaEventTimeline::GetActiveEventsData(double ratingPoint, ListCallback<EventData> onComplete) {
    BackendCall(timeline::GetEventDataUrl)
        .InQuery(PexaUtils::DecimalText(ratingPoint))
        .ReadList<EventRawData>(std::move(onComplete));
}

void PexaEventTimeline::UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score,
                                                     ListCallback<UserData> onComplete) {
    // InPath fills {0} and Replacing fills {1}: event "e5" with score 120 asks for
    // leaderboard/e5?score=120&rankingType=1. Each text row of the answer becomes a UserData.
    // Unlike UpdateScore, this does not consult the client's time limit.
    BackendCall(timeline::GetLeaderboardUrl)
        .InPath(eventId)
        .Replacing("{1}", std::to_string(score))
        .ReadList<std::string>(std::move(onComplete));
}

void PexaEventTimeline::ClaimReward(const std::string& eventId, engine::Action onSuccess, engine::Action onFail) {
    Claim(timeline::ClaimRewardUrl, eventId, std::move(onSuccess), std::move(onFail));
}

void PexaEventTimeline::GetFinishEvents(ListCallback<EventFinishedData> onComplete) {
    BackendCall(timeline::GetFinishEventsUrl).ReadList<EventFinishedRawData>(std::move(onComplete));
}

}  // namespace Pexa
