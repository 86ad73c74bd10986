#include "core/data/data_controller.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_backend.h"
#include "platform/protected_storage.h"
#include "services/analytics/api_controller.h"
#include "services/backend/pexa_controller.h"
#include "support/backend_server.h"
#include "support/game_test.h"

namespace {

using namespace services;
using namespace testing;
using Lines = std::vector<std::string>;

class Analytics : public support::GameTest {
protected:
    static APIController& Api() { return APIController::Instance(); }

    /// What the cloud analytics got during the action and shortly after it.
    Lines SentBy(const engine::Action& action) {
        platform::Journal& journal = engine::Use<platform::LocalAnalytics>().journal;
        driver.Wait(1);
        journal.Clear();
        action();
        driver.Wait(0.4);
        Lines lines;
        for (const auto& [event, data] : journal.Entries()) lines.push_back(event + data);
        return lines;
    }
};

TEST_F(Analytics, ATestersDeviceSendsOnlySomeEvents) {
    Play("progress 1_4");
    const auto sendAll = [] {
        Api().LogEventSpentRuby(40, "buy_energy");
        Api().LogEventUseItem("Pudding", "1_2_0");
        Api().LogEventUserPassLv(5, 2);
        Api().FirstIAPEvent("pack", "1_2_0");
        Api().LogEventLevelStart("1_2_0");
        Api().LogEventPassClaimVipItemLevel("3", PassFamily::EasterEP);
        Api().LogEventPiggyBankTracking(2, 200);
        Api().LogAchievementClaim(11101);
        Api().LogEventFirstInapp("pack");
    };
    const Lines always{R"(tracking_piggy{"item_name":"piggy2","value":200})",
                       R"(achievement_claim{"id achivement":11101})",
                       R"(first_inapp{"level_name":"1_4_1","source":"pack"})", R"(level_start{"level_name":"1_2_0"})",
                       R"(easter_event_pass_claim_gift_level{"source":"vip_3"})"};
    Lines all{R"(spend_virtual_currency{"virtual_currency_name":"ruby","value":40,"item_name":"buy_energy"})",
              R"(booster_used{"source":"Pudding","level_name":"1_2_0"})", "User_Pass_Level_5R2{}",
              R"(first_inapp{"level_name":"1_2_0","source":"pack"})"};
    all.insert(all.end(), always.begin(), always.end());

    EXPECT_THAT(SentBy(sendAll), UnorderedElementsAreArray(all));
    core::Data().isTester = true;
    EXPECT_EQ(SentBy(sendAll), always);
}

TEST_F(Analytics, RetentionIsReportedOnceForEachNewDay) {
    Play(R"(until event user_property "retent_type":"0"
            expect event user_property "days_played":"1")");
    const std::tuple<double, int, int> visits[] = {{0.5, 0, 0}, {1.6, 2, 2}, {0.1, 0, 0}, {1, 3, 3}, {-9, 5, 4}};
    for (const auto& [days, retention, played] : visits) {
        driver.clock.Advance(days * 86400);
        const Lines reported{fmt::format(R"(user_property{{"retent_type":"{}"}})", retention),
                             fmt::format(R"(user_property{{"days_played":"{}"}})", played)};
        EXPECT_EQ(SentBy([] { Api().SetUserProperty(); }), played ? reported : Lines());
    }
}

class Bridge : public Analytics {
protected:
    auto Hear(std::string label) {
        return [this, label](const auto& value) { heard.push_back(fmt::format("{} {}", label, value)); };
    }
    Lines TakeHeard() {
        driver.Step(10);
        return std::exchange(heard, {});
    }

    Lines heard;
};

/// The same over real HTTP.
class BackendCalls : public Bridge {
protected:
    support::BackendServer server;
};

TEST_F(BackendCalls, LevelTrackingGoesOutUntilTheTokenIsRejected) {
    const std::string token = platform::GetProtectedStorage().Get("Pexa_Token");
    const std::string device = R"({"appId":"302f71b8ea4059132c770514","deviceId":"test-device","version":")" +
                               driver.device.version +
                               R"(","os":"2","deviceName":"Test Bench","facebookId":"null","firebaseId":"null",)";
    Api().LogFirstWin({"fw_1_2_0", "firstwin", "3", "f1"});
    core::Data().isTester = true;
    Api().LogLevelStart({"1_2_0", "start"});
    const auto posts = server.Take();
    EXPECT_EQ(posts.at(0).url, "/legacy/api/user/event");
    EXPECT_EQ(posts.at(0).Header("Authorization"), "Bearer " + token);
    EXPECT_EQ(posts.at(0).body, device + R"("name":"fw_1_2_0","value":"firstwin","num":"3","iapType":"f1"})");
    EXPECT_EQ(posts.at(1).body, device + R"("name":"","value":"","iapType":""})");

    server.Reply("event", 401);
    Api().LogQuest(7, "done");
    driver.Step(2);
    Api().LogQuest(8, "done");
    EXPECT_THAT(server.TakeLines(), ElementsAre(R"(POST /legacy/api/user/event {"name":"ta_7","value":"done"})"));
}

TEST_F(BackendCalls, ABadLoginAnswerLeavesTheLegacyClientLoggedOut) {
    driver.AllowError("Game: ");
    for (const char* answer : {R"({"accessToken":"secret\r\nX: 1"})", R"({"accessToken":"secret)"}) {
        server.Reply("login", 200, answer);
        Api().Login();
        driver.Step(2);
        EXPECT_FALSE(Api().IsLoggedIn());
    }
    EXPECT_FALSE(driver.HasLogged("secret"));
    Api().Login();  // the fourth of this run
    EXPECT_THAT(server.Take(), SizeIs(2));

    for (const int status : {201, 204, 500}) {
        server.Reply("giftcode", status);
        Api().CheckGiftCode("x", Hear("answer"), Hear("error"));
    }
    EXPECT_THAT(TakeHeard(),
                ElementsAre("error Game: Server error!", "error HTTP 204", "error HTTP 500 Internal Server Error"));
}

TEST_F(Bridge, TokensAreSentOnceAndNeverWrittenInTheClear) {
    PexaController::Instance().SetFCMToken();
    PexaController::Instance().SetFCMToken();
    driver.Wait(1);
    Play("restart\nwait 1");
    PexaController::Instance().SetFCMToken();
    Play(R"(wait 1
            expect sent backend 1 POST /api/user/set "fcmToken"
            expect sent backend 1 POST /api/auth/login "lang":"en")");

    EXPECT_THAT(platform::GetProtectedStorage().Get("FCM_Token"), Not(IsEmpty()));
    Play(R"(expect no tokens
            expect unwritten 80536c1dd
            expect unwritten KDPWmrTQvyHEXnBLGCSZ48
            expect unwritten 302f71b8ea4059132c770514)");
}

TEST_F(BackendCalls, ServerTimeIsReadInAnyZone) {
    Play("timezone 2");
    const std::pair<std::string, std::string> answers[] = {
        {R"({"success":true,"data":"2000-01-02T00:00:05.900Z"})", "time 86405"},
        {R"({"success":true,"data":"2000-01-02T05:30:00+05:30"})", "time 86400"},
        {R"({"success":true,"data":"2000-01-01T23:00:00-0100"})", "time 86400"},
        {R"({"success":true,"data":"2000-01-02 02:00:00"})", "time 86400"},
        {R"({"success":true,"data":"noon","msg":"Try later"})", "error Try later"},
        {R"({"success":true})", "error No data from server"},
        {R"({"success":false})", "error No data from server"},
        {"", "error Server error!"},
    };
    for (const auto& [answer, outcome] : answers) {
        server.Reply("/time/getUTCTime", 200, answer);
        PexaController::Instance().GetServerTime(Hear("time"), Hear("error"));
        EXPECT_THAT(TakeHeard(), ElementsAre(outcome));
    }
}

TEST_F(Bridge, RefusesAGiftThatItCannotRead) {
    using Gift = std::map<std::string, int>;
    driver.AllowError("Server error!");
    engine::Use<platform::LocalBackend>().SetContent(
        R"({"giftCodes":[{"code":"a","gift":"{\"ruby\":5}"},{"code":"b","gift":""},{"code":"c","gift":"{"}]})");
    const auto grant = [this](const Gift& gift) { Hear("ruby")(gift.at("ruby")); };
    for (const char* code : {"a", "b", "c"})
        PexaController::Instance().RedeemGiftCode<Gift>(code, grant, Hear("error"));
    EXPECT_THAT(TakeHeard(), ElementsAre("ruby 5", "error Server error!", "error Server error!"));
}

}  // namespace
