/*
 * Calls the SDK's services with fixed values and logs what they answer. When the component starts,
 * it connects the keys at once and sets off a script that waits for the login. The script then
 * goes through the helpers in turn and does not wait for the answers of one before it calls the
 * next. Callbacks that use the component are bound to it or wrapped in `Guarded`; the others hold
 * only copies, since they may run after the function that made them has returned.
 */
#include <nlohmann/json.hpp>

#include "engine/input.h"
#include "engine/log.h"
#include "pexa_sdk/analytics/pexa_analytics.h"
#include "pexa_sdk/core/pexa_core.h"
#include "pexa_sdk/services/pexa_mail_box.h"
#include "pexa_sdk/services/pexa_user.h"
#include "pexa_sdk/services/validator_gift_code.h"
#include "platform/clock.h"
#include "samples.h"

namespace sample {
namespace {

using namespace Pexa;
using engine::json::Json;
using engine::json::Write;
using engine::log::Info;
using Text = const std::string&;

const Audience PLAYER{.group = "A", .userType = "2"};
constexpr int TARGET_LEVEL = 3;
constexpr const char* TRIGGER_POINT = "level7";
constexpr const char* PROGRESS_EVENT_ID = "0123456789abcdef01234567";

// `updateTime` is read from the platform's clock whenever a record is made, so one can only be
// made once a clock is provided; a global record would be too early.
struct CustomObject {
    std::string address = "1 Sample Street";
    int age = 30;
    std::string birthDay = "1996-01-01T00:00:00";
    bool isMale = true;
    std::int64_t updateTime = platform::UtcNow().ticks;
    std::vector<int> progress{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    void Describe(engine::json::Fields& field) {
        field("address", address)("age", age)("birthDay", birthDay)("isMale", isMale);
        field("updateTime", updateTime)("progress", progress);
    }
};

// Brings the text to exactly `length` characters: "fake-user-id-" has 13, so 15 zeros follow to
// make 28. A longer text would be cut.
std::string FakeValue(std::string text, std::size_t length) {
    text.resize(length, '0');
    return text;
}

void SetAndGetProperties() {
    using enum PropertyPreset;
    const CustomObject record;
    // `data` is listed twice, once as JSON parsed from the written record and once as the record
    // itself, so that both ways of passing an object are used with the same content.
    PexaUser::SetUserProperties({{name, "Sample"},
                                 {avatar, "1"},
                                 {facebookId, ""},
                                 {email, "sample@example.com"},
                                 {firebaseId, FakeValue("fake-user-id-", 28)},
                                 {lang, "vi"},
                                 {userType, "2"},
                                 {scene, "MAP_1"},
                                 {deviceName, "Iphone 12 Pro Max"},
                                 {fcmToken, FakeValue("fake-push-token-", 163)},
                                 {data, Json::parse(Write(record))},
                                 {data, record}});
    const auto show = [](Text answer) { Info("User Properties: {}", answer); };
    PexaUser::GetProperties({name, data}, [show](Text answer) {
        show(answer);
        // A missing name gives an empty string, but an answer that is not JSON, or not an object,
        // makes nlohmann throw.
        Info("name: {}", Json::parse(answer).value("name", ""));
    });
    PexaUser::GetProperties({name, avatar, facebookId, email, scene, data}, show);
}

void LogLevelsAndTasks() {
    // Each outcome gets a start of its own, so level 1 is logged as three separate attempts.
    for (const auto outcome : {LevelTrackingStatus::win, LevelTrackingStatus::lose, LevelTrackingStatus::quit}) {
        PexaAnalytics::LevelLog(1, LevelTrackingStatus::start, PLAYER);
        PexaAnalytics::LevelLog(1, outcome, PLAYER);
    }
    // Both rounds use the quest "q_1" and differ in priority and duration. The duration is passed
    // in here, whereas PexaDurationSample leaves it out.
    for (const auto& [priority, duration] : {std::pair(1, 240), std::pair(2, 500)}) {
        PexaAnalytics::TaskQuestLog(TARGET_LEVEL, "q_1", priority, TaskQuestStatus::start, PLAYER);
        PexaAnalytics::TaskQuestLog(TARGET_LEVEL, "q_1", priority, TaskQuestStatus::candone, PLAYER);
        PexaAnalytics::TaskQuestLog(TARGET_LEVEL, "q_1", priority, TaskQuestStatus::done, duration, PLAYER);
    }
}

void LogResources() {
    // Fills in what the calls share and puts the detail before the amount, as ResourceLog takes
    // them. Amounts are positive both ways; the flow alone tells spending from earning.
    const auto log = [](FlowType flow, Text currency, int amount, Text detail) {
        PexaAnalytics::ResourceLog(TARGET_LEVEL, flow, currency, "map_1", detail, amount, PLAYER);
    };
    log(FlowType::spend, "gem", 5, "buy_item_t_01");
    log(FlowType::earn, "gem", 5, "ads_relax");
    log(FlowType::spend, "energy", 6, "r_04");
    log(FlowType::earn, "energy", 50, "r_46");
    log(FlowType::spend, "coin", 200, "decoration_d_03");
    log(FlowType::earn, "coin", 20, "b_2");
}

void LogAdsAndFunnel() {
    PexaAnalytics::AdImpressionLog(TARGET_LEVEL, AdPlatform::Ironsource, "facebook", "rewarded_video", 0.018829,
                                   PLAYER);
    for (const auto action : {AdActionType::show, AdActionType::click, AdActionType::view}) {
        PexaAnalytics::AdsLog(TARGET_LEVEL, AdType::reward, "pearl_gem", action, PLAYER);
    }
    // Steps count from 1 to 6, and of the audience only the group is filled in.
    for (int step = 1; step <= 6; ++step) {
        PexaAnalytics::FunnelLog("tutorial_funnel", step, fmt::format("step {}", step), {.group = PLAYER.group});
    }
}

void RedeemGiftCodes() {
    // "test1" is sent twice in a row, without waiting for the first answer, so the log also shows
    // what a repeated code brings.
    for (const char* code : {"test2", "test1", "test1", "testabc", "gift4"}) {
        ValidatorGiftCode::RedeemGiftCode(
            code, [](Text gift) { Info("Gift code result: \n{}", gift); },
            [](Text error) { engine::log::Error("{}", error); });
    }
}

void ReadMails() {
    PexaMailBox::ActivatedTriggerPoint(
        TRIGGER_POINT, [] { Info("Active TriggerPoint {} success", TRIGGER_POINT); },
        [] { Info("Active TriggerPoint {} false", TRIGGER_POINT); });
    PexaMailBox::GetMailCount([](std::int64_t count) { Info("Mail Count: {}", count); });
    // No list at all ends it here, and an empty list logs nothing.
    const auto readAll = [](const std::optional<std::vector<MailBoxItem>>& mails) {
        if (!mails) return;
        for (const MailBoxItem& mail : *mails) {
            Info("{}", Write(mail));
            // The callbacks copy the mail because the list it stands in may be gone when they run.
            PexaMailBox::ReadMail(
                mail.id, [mail] { Info("Read mail '{}' success", mail.title); },
                [mail](Text) { engine::log::Warning("Read mail '{}' error", mail.title); });
        }
    };
    PexaMailBox::GetMails(readAll, "vi");
}

// This does more than look: each call also sends a score of 250 to every active event it is given.
void LookUpEvents() {
    PexaEventProgress::GetEventData(TRIGGER_POINT,
                                    [](const EventData& event) { Info("Event Progress {}", Write(event)); });
    PexaEventTimeline::GetActiveEventsData(20, [](const std::vector<EventData>& events) {
        for (const EventData& event : events) {
            Info("{}", Write(event));
            PexaEventTimeline::UpdateScoreAndGetLeaderBoard(event.id, 250,
                                                            [](const auto& rows) { Info("{}", Write(rows)); });
        }
    });
}

}  // namespace

void PexaSample::OnStart() {
    Start(RunScript());
    // The score goes out before it is raised, so the first press sends 700 and the next 701.
    engine::GetInput().HandleBack(*this, [this] { PexaEventProgress::UpdateScore(PROGRESS_EVENT_ID, score++); });
    engine::GetInput().onText.Connect(*this, [this](Text key) {
        if (key == "\b") LookUpEvents();
        // Backspace gets this far too and leaves here; only Return goes on to the claims.
        if (key != "\n") return;
        // Progress and timeline events share ClaimTwice and differ only in the function passed.
        // `Claim` is a plain function pointer, so a lambda with captures would not fit.
        PexaEventProgress::GetFinishEvents(
            Guarded([this](const auto& events) { ClaimTwice(events, PexaEventProgress::ClaimReward); }));
        PexaEventTimeline::GetFinishEvents(
            Guarded([this](const auto& events) { ClaimTwice(events, PexaEventTimeline::ClaimReward); }));
    });
}

engine::Sequence PexaSample::RunScript() {
    // Without a login the script stays here and nothing below is sent, though the keys already
    // work.
    co_await engine::Until([] { return PexaCore::Instance().IsLoggedIn(); });
    SetAndGetProperties();
    LogLevelsAndTasks();
    LogResources();
    LogAdsAndFunnel();
    PexaTime::GetUTCTime([](engine::DateTime time) { Info("Time: {}", time.ToIso()); });
    RedeemGiftCodes();
    ReadMails();
    PexaUser::GetInviteCount([](int count) { Info("Inivte Count: {}", count); });
}

// The second claim shows that the backend pays only once.
void PexaSample::ClaimTwice(const std::vector<EventFinishedData>& events, Claim claim) {
    for (const EventFinishedData& event : events) {
        Info("{}", Write(event));
        // Holds its own copy of the id, because the second run comes three seconds later, when
        // `events` may no longer exist.
        const auto claimOnce = [claim, id = event.id] {
            claim(
                id, [] { Info("Claim reward succeeded"); }, [] { Info("Claim reward failed"); });
        };
        claimOnce();
        After(3, claimOnce);
    }
}

}  // namespace sample
