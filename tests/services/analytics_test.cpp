#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "engine/string_tools.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_backend.h"
#include "platform/preferences.h"
#include "platform/protected_storage.h"
#include "platform/settings.h"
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

    static platform::Journal& Journal() { return engine::Use<platform::LocalAnalytics>().journal; }

    // Event name and data are joined without a gap, so an expected line reads like
    // ads_show{"source":"x2win"}.
    static Lines Sent() {
        Lines lines;
        for (const auto& [event, data] : Journal().Entries()) lines.push_back(event + data);
        return lines;
    }

    /// What the cloud analytics got during the action and shortly after it.
    Lines SentBy(const engine::Action& action) {
        // Clearing first keeps events of earlier calls out of the result. The wait of 0.4 seconds
        // is long enough for the events that are sent with a delay.
        Journal().Clear();
        action();
        driver.Wait(0.4);
        return Sent();
    }
};

TEST_F(Analytics, TheWholeCatalogue) {
    // These are bits that can be combined, as for first_inapp with a level, which is both delayed
    // and kept from testers.
    constexpr int NOT_FOR_TESTERS = 1, DELAYED = 2;
    // The calls are plain function pointers, so the lambdas in the table cannot capture anything.
    // Whatever they depend on has to be set in the game before the loop.
    const struct {
        void (*call)();
        std::string line;
        int traits = 0;
    } catalogue[] = {
        {[] { Api().LogEventEarnGold(7, "s"); },
         R"(earn_virtual_currency{"virtual_currency_name":"gold","value":7,"item_name":"s"})", NOT_FOR_TESTERS},
        {[] { Api().LogEventSpentGold(7, "s"); },
         R"(spend_virtual_currency{"virtual_currency_name":"gold","value":7,"item_name":"s"})", NOT_FOR_TESTERS},
        {[] { Api().LogEventEarnRuby(7, "s"); },
         R"(earn_virtual_currency{"virtual_currency_name":"ruby","value":7,"item_name":"s"})", NOT_FOR_TESTERS},
        {[] { Api().LogEventSpentRuby(7, "s"); },
         R"(spend_virtual_currency{"virtual_currency_name":"ruby","value":7,"item_name":"s"})", NOT_FOR_TESTERS},
        {[] { Api().LogEventPiggyBankTracking(2, 200); }, R"(tracking_piggy{"item_name":"piggy2","value":200})"},
        {[] { Api().LogEventShowAds("x2Win"); }, R"(ads_show{"source":"x2win"})", NOT_FOR_TESTERS},
        {[] { Api().LogEventAdsClick("Free_Coin"); }, R"(Ad_click{"source":"free_coin"})", NOT_FOR_TESTERS},
        {[] { Api().LogEventShowAdsReward("shop"); }, R"(ad_rewarded_shop{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventViewFullAds(); }, R"(ADS_INTER{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventShowAdsInter("win_panel"); }, R"(ad_interstitial_win_panel{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventImpression_click("shop"); }, R"(impression_clickshop{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventLevelStart("l"); }, R"(level_start{"level_name":"l"})", DELAYED},
        {[] { Api().LogEventLevelEnd("l"); }, R"(level_end{"level_name":"l"})", DELAYED},
        {[] { Api().LogEventLevelFaile(); }, R"(level_fail{"levelname":"1_2_1"})"},
        {[] { Api().LogEventUseItem("Pudding", "l"); }, R"(booster_used{"source":"Pudding","level_name":"l"})",
         NOT_FOR_TESTERS},
        {[] { Api().LogEventUseVipItem("Pudding", "l"); }, R"(Pudding{"level_name":"l"})", NOT_FOR_TESTERS},
        {[] { Api().LogEventUserPassLv(5, 2); }, R"(User_Pass_Level_5R2{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventFirstPlay(); }, R"(Click_Play_First{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventTutStart(); }, R"(TutStart_1.1.0{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventTutComplete(); }, R"(TutComplete_1.1.0{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventUserTutStartUpgrade(); }, R"(TutStart_Upgrade{})", NOT_FOR_TESTERS},
        {[] { Api().LogEventUserTutCompleteUpgrade(); }, R"(TutComplete_Upgrade{})", NOT_FOR_TESTERS},
        {[] { Api().LogGameEventClick("super_chef"); }, R"(event_click{"event_name":"super_chef"})"},
        {[] { Api().LogGameEventAction("super_chef"); }, R"(event_action{"event_name":"super_chef"})"},
        {[] { Api().LogEventMini("event_bbq", "view"); }, R"(event_bbq{"action":"view"})", DELAYED},
        {[] { Api().LogAchievementClaim(11101); }, R"(achievement_claim{"id achivement":11101})"},
        {[] { Api().LogDailyTaskClaim(33310); }, R"(dailytask_claim{"id task":33310})"},
        {[] { Api().LogEventShopBuySuccess("s", "p"); }, R"(shop_inapp_success{"source":"s","item_name":"p"})",
         DELAYED},
        {[] { Api().FirstIAPEvent("p", "l"); }, R"(first_inapp{"level_name":"l","source":"p"})",
         NOT_FOR_TESTERS | DELAYED},
        {[] { Api().LogEventFirstInapp("p"); }, R"(first_inapp{"level_name":"1_4_1","source":"p"})"},
        {[] { Api().LogEventYearBuySuccess("s"); }, R"(event_year{"source":"s"})"},
        {[] { Api().LogBBQEventPackBuySuccess("s"); }, R"(bbq_pack{"source":"s"})"},
        {[] { Api().LogEventPassUserClickBuy("s", "l"); },
         R"(battlepass_user_click_buy{"source":"s","level_name":"l"})", DELAYED},
        {[] { Api().LogEventPassUserBuySuccess("l"); }, R"(battlepass_user_buy_success{"level_name":"l"})", DELAYED},
        {[] { Api().LogEventPassClaimFreeItemLevel("3"); }, R"(battlepass_claim_gift_level{"source":"free_3"})",
         DELAYED},
        {[] { Api().LogEventPassClaimVipItemLevel("3"); }, R"(battlepass_claim_gift_level{"source":"vip_3"})", DELAYED},
        {[] { Api().LogChristmasNightUserClickBuy("s", "l"); },
         R"(christmasnight_user_click_buy{"source":"s","level_name":"l"})", DELAYED},
        {[] { Api().LogChristmasNightUserBuySuccess("l"); }, R"(christmasnight_user_buy_success{"level_name":"l"})",
         DELAYED},
        {[] { Api().LogChristmasNightClaimFreeItemLevel("3"); },
         R"(christmasnight_claim_gift_level{"source":"free_3"})", DELAYED},
        {[] { Api().LogChristmasNightClaimVipItemLevel("3"); }, R"(christmasnight_claim_gift_level{"source":"vip_3"})",
         DELAYED},
        {[] { Api().LogEasterEPUserClickBuy("s", "l"); },
         R"(easter_event_pass_user_click_buy{"source":"s","level_name":"l"})", DELAYED},
        {[] { Api().LogEasterEPUserBuySuccess("l"); }, R"(easter_event_pass_user_buy_success{"level_name":"l"})",
         DELAYED},
        {[] { Api().LogEasterEPClaimFreeItemLevel("3"); }, R"(easter_event_pass_claim_gift_level{"source":"free_3"})",
         DELAYED},
        {[] { Api().LogEasterEPClaimVipItemLevel("3"); }, R"(easter_event_pass_claim_gift_level{"source":"vip_3"})",
         DELAYED},
        {[] { Api().SetProperty("Level", "l"); }, R"(user_property{"Level":"l"})"},
        {[] { Api().LogPayingType(); }, R"(user_property{"paying_type":"f1"})", DELAYED},
    };
    Play("progress 1_4");
    auto& levels = core::LevelDataController::Instance();
    // The level fail event takes its level from here and gives 1_2_1, while the first purchase
    // without a level falls back to the highest one, 1_4_1.
    levels.currentLevel = levels.GetLevelData(1, 2);
    // Lets the events of the start go by, so that they do not land in the first entry's result.
    driver.Wait(1);

    for (const bool isTester : {false, true}) {
        core::Data().isTester = isTester;
        for (const auto& [call, line, traits] : catalogue) {
            // For a tester the marked events must vanish, while the unmarked ones are sent just as
            // for other players.
            const Lines expected = isTester && (traits & NOT_FOR_TESTERS) ? Lines() : Lines{line};
            Lines atOnce;
            // The journal is read twice: inside the action, right after the call, and again after
            // the wait. The first reading tells immediate events from delayed ones, and the second
            // checks that exactly one line was sent in the end.
            EXPECT_EQ(SentBy([&, send = call] {
                          send();
                          atOnce = Sent();
                      }),
                      expected)
                << "tester: " << isTester;
            // A delayed event must not be there yet, whoever the player is. Without this check an
            // event that lost its delay would still pass the one above.
            EXPECT_EQ(atOnce, traits & DELAYED ? Lines() : expected) << line;
        }
    }
}

TEST_F(Analytics, TheFirstPurchaseNamesTheLastLevelPassedElseTheLastLost) {
    // The two stars show up as the last number of 1_3_2.
    Play("progress 1_4\nset stars.1_3 2\nwait 1");  // past the start's own reports
    auto& levels = core::LevelDataController::Instance();
    const struct {
        core::LevelPtr passed, lost;
        std::string level;
    } cases[]{
        {levels.GetLevelData(1, 3), levels.GetLevelData(1, 4), "1_3_2"},
        {levels.GetLevelData(1, 3), nullptr, "1_3_2"},
        {nullptr, levels.GetLevelData(1, 2), "1_2_1"},
        {nullptr, nullptr, "1_4_1"},  // the highest level there is
    };
    for (const auto& [latestPassed, latestLost, level] : cases) {
        // Both levels are set in every round, also to null, so nothing is left from the round
        // before. In the first case both are there and the passed level wins.
        levels.lastestPassedLevel = latestPassed;
        levels.lastestLoseLevel = latestLost;
        EXPECT_THAT(SentBy([] { Api().LogEventFirstInapp("p"); }),
                    ElementsAre(fmt::format(R"(first_inapp{{"level_name":"{}","source":"p"}})", level)))
            << "passed " << bool(latestPassed) << ", lost " << bool(latestLost);
    }
}

TEST_F(Analytics, RetentionIsReportedOnceForEachNewDay) {
    Play(R"(until event user_property "retent_type":"0"
            expect event user_property "days_played":"1")");
    // Days moved, retention expected and days played, where 0 played means that nothing is sent.
    // The moves add up: 0.5, 2.1, 2.2, 3.2 and then -5.8 days from the first run. Retention
    // follows the distance in whole days, so 2.1 gives 2. The days played go up by one for each
    // new day seen, so the jump to 2.1 gives 2 there as well.
    const std::tuple<double, int, int> visits[] = {{0.5, 0, 0}, {1.6, 2, 2}, {0.1, 0, 0}, {1, 3, 3}, {-9, 5, 4}};
    for (const auto& [days, retention, played] : visits) {
        // The last move sets the clock back to before the first run. The distance of 5.8 days then
        // counts without its sign and gives a retention of 5, as the fourth day played.
        driver.clock.Advance(days * 86400);
        // A return day sends the count of days played first; the first run sends the day count first.
        const Lines reported{fmt::format(R"(user_property{{"days_played":"{}"}})", played),
                             fmt::format(R"(user_property{{"retent_type":"{}"}})", retention)};
        EXPECT_EQ(SentBy([] { Api().SetUserProperty(); }), played ? reported : Lines());
    }
    // A lost first day, or one that is no number, starts the count again; only the second is worth a word.
    for (const char* firstDate : {"", "12O4"}) {
        platform::Prefs().SetString("first_date", firstDate);
        // The restarted count reports like a first run: retention 0 before 1 day played.
        EXPECT_EQ(SentBy([] { Api().SetUserProperty(); }),
                  (Lines{R"(user_property{"retent_type":"0"})", R"(user_property{"days_played":"1"})"}));
        // The second text has the letter O in place of a zero, so it cannot be read as a number,
        // and only that leaves a line in the log.
        EXPECT_EQ(driver.HasLogged("\"first_date\""), *firstDate != 0) << firstDate;
    }
}

class Bridge : public Analytics {
protected:
    // The value can be of any type that can be formatted, so one helper serves for times, gifts
    // and error texts. The label shows which of the two callbacks ran.
    auto Hear(std::string label) {
        return [this, label](const auto& value) { heard.push_back(fmt::format("{} {}", label, value)); };
    }
    Lines TakeHeard() {
        // Gives waiting answers the time to arrive. The list is then handed over and left empty,
        // so each call returns only what came since the last one.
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
    // Without this login the calls below would not go out at all, because the token held so far
    // belongs to another address.
    Api().Login();  // the token of the start is the stand-in's in process, which the server's address does not get
    driver.Step(2);
    // Drops the login request, so that the first post taken below is the level event.
    server.Take();
    const std::string token = platform::GetProtectedStorage().Get("Pexa_Token");
    // The part that both bodies begin with. It is left open at the end, and each expectation adds
    // its own fields and the closing brace.
    const std::string device = R"({"appId":"302f71b8ea4059132c770514","deviceId":"test-device","version":")" +
                               driver.device.version +
                               R"(","os":"2","deviceName":"Test Bench","facebookId":"null","firebaseId":"null",)";
    Api().LogFirstWin({"fw_1_2_0", "firstwin", "3", "f1"});
    // A tester's event is still posted, but with its name, value and purchase type empty. The
    // second post below shows this.
    core::Data().isTester = true;
    Api().LogLevelStart({"1_2_0", "start"});
    const auto posts = server.Take();
    EXPECT_EQ(posts.at(0).url, "/legacy/api/user/event");
    EXPECT_EQ(posts.at(0).Header("Authorization"), "Bearer " + token);
    EXPECT_EQ(posts.at(0).body, device + R"("name":"fw_1_2_0","value":"firstwin","num":"3","iapType":"f1"})");
    EXPECT_EQ(posts.at(1).body, device + R"("name":"","value":"","iapType":""})");

    // The event for quest 7 still goes out and is answered with 401. That ends the use of the
    // token, so quest 8 is not sent and only ta_7 is found.
    server.Reply("event", 401);
    Api().LogQuest(7, "done");
    driver.Step(2);
    Api().LogQuest(8, "done");
    EXPECT_THAT(server.TakeLines(), ElementsAre(R"(POST /legacy/api/user/event {"name":"ta_7","value":"done"})"));
}

TEST_F(BackendCalls, ATokenGoesOnlyToTheAddressThatIssuedIt) {
    const auto authorizations = [this] {
        Lines lines;
        for (const auto& request : server.Take()) {
            // A request with an empty Authorization header would leave a blank at the end, which
            // Trim removes so that the lines can be compared.
            lines.push_back(std::string(engine::Trim(request.url + ' ' + request.Header("Authorization"))));
        }
        return lines;
    };
    server.Reply("user/event", 200, "1");
    server.Reply("auth/login", 200, R"({"accessToken":"issued-by-legacy"})");
    // The token of the start came from the stand-in in process, before the server's address was set.
    Api().LogQuest(1, "done");
    // A login goes out without a token, as the bare "Bearer" shows. Its answer brings the one that
    // quest 2 is then sent with.
    Api().Login();
    driver.Step(2);
    Api().LogQuest(2, "done");
    driver.Step(2);
    // The server stays the same and only the path changes, which is enough to make it another
    // address. The token no longer fits, so quest 3 is not sent, and the new login carries none.
    // Of the five calls only three leave a request.
    platform::GetSettings().Set("legacy_base", server.Address() + "/moved");
    Api().LogQuest(3, "done");
    Api().Login();
    driver.Step(2);
    EXPECT_THAT(authorizations(),
                ElementsAre("/legacy/api/auth/login Bearer", "/legacy/api/user/event Bearer issued-by-legacy",
                            "/moved/api/auth/login Bearer"));
}

TEST_F(BackendCalls, ABadLoginAnswerLeavesTheLegacyClientLoggedOut) {
    driver.AllowError("Game: ");
    // The first answer is valid JSON, but its token has a line break in it, which would begin a
    // new line among the headers of a request. The second breaks off in the middle of the token.
    // Neither may count as a login.
    for (const char* answer : {R"({"accessToken":"secret\r\nX: 1"})", R"({"accessToken":"secret)"}) {
        server.Reply("login", 200, answer);
        Api().Login();
        driver.Step(2);
        EXPECT_FALSE(Api().IsLoggedIn());
    }
    // The errors are logged, but without the text of the answer, since it may hold a token.
    EXPECT_FALSE(driver.HasLogged("secret"));
    // The login of the start and the two above have used up the attempts of this run. This one
    // sends nothing, so the server has seen two requests.
    Api().Login();  // the fourth of this run
    EXPECT_THAT(server.Take(), SizeIs(2));

    // The status decides first: 204 and 500 are reported as HTTP errors. A 201 gets past that
    // check and fails with the client's own message instead. In each case only the error callback
    // runs.
    for (const int status : {201, 204, 500}) {
        server.Reply("giftcode", status);
        Api().CheckGiftCode("x", Hear("answer"), Hear("error"));
    }
    EXPECT_THAT(TakeHeard(),
                ElementsAre("error Game: Server error!", "error HTTP 204", "error HTTP 500 Internal Server Error"));
}

TEST_F(Bridge, TheLegacyClientReportsAFailureAsAnErrorAlsoOffline) {
    Play("offline");
    Api().Login();
    driver.Step(2);
    // One failed login leaves three errors in this order: the path, the cause and the outcome.
    // Being offline is no reason to keep quiet about it.
    EXPECT_THAT(driver.TakeErrors(),
                testing::ElementsAre("Game: /api/auth/login", "Game: No connection", "Game: Fail to login"));
}

TEST_F(Bridge, TokensAreSentOnceAndNeverWrittenInTheClear) {
    // The call is made twice in a row and once more after a restart, yet one request with the
    // token is expected.
    PexaController::Instance().SetFCMToken();
    PexaController::Instance().SetFCMToken();
    driver.Wait(1);
    Play("restart\nwait 1");
    PexaController::Instance().SetFCMToken();
    Play(R"(wait 1
            expect sent backend 1 POST /api/user/set "fcmToken"
            expect sent backend 1 POST /api/auth/login "lang":"en")");

    // The token must have been kept, or the checks below would pass just because there was nothing
    // to find. They make sure that neither tokens nor the listed texts appear in what the game
    // wrote.
    EXPECT_THAT(platform::GetProtectedStorage().Get("FCM_Token"), Not(IsEmpty()));
    Play(R"(expect no tokens
            expect unwritten 80536c1dd
            expect unwritten KDPWmrTQvyHEXnBLGCSZ48
            expect unwritten 302f71b8ea4059132c770514)");
}

TEST_F(Bridge, CurrencyAndPurchaseLogsReachTheBackend) {
    PexaController& bridge = PexaController::Instance();
    // Five billion does not fit into 32 bits, whose signed limit is 2147483647, so the amount must
    // stay 64 bits wide all the way to the request. It is sent as text, like the other amounts.
    bridge.LogSpendGem(1, "a", 5'000'000'000);
    bridge.LogEarnGem(2, "b", 2);
    bridge.LogSpendEnergy(3, "c", 3);
    bridge.LogEarnEnergy(4, "d", 4);
    // Coins come without a map number, so their name is the fixed word "source", where gems and
    // energy have map_1 to map_4. The custom event follows the coins in this.
    bridge.LogSpendCoin("e", 5);
    bridge.LogEarnCoin("f", 6);
    bridge.LogCustomEvent("own", "g", 7);
    bridge.LogIAPProgress("o", "p", "done");
    Play(R"(minimise 1
            expect sent backend 1 spend_gem "pName":"map_1","pValue":"a","amount":"5000000000"}
            expect sent backend 1 earn_gem "pName":"map_2","pValue":"b","amount":"2"}
            expect sent backend 1 spend_energy "pName":"map_3","pValue":"c","amount":"3"}
            expect sent backend 1 earn_energy "pName":"map_4","pValue":"d","amount":"4"}
            expect sent backend 1 spend_coin "pName":"source","pValue":"e","amount":"5"}
            expect sent backend 1 earn_coin "pName":"source","pValue":"f","amount":"6"}
            expect sent backend 1 own "pName":"source","pValue":"g","amount":"7"}
            expect sent backend 1 iap_progress "orderId":"o","productName":"p","status":"done"})");
}

TEST_F(BackendCalls, APostToAFullAddressCarriesNoToken) {
    // A full address is used as it stands, not added to the backend's own, and the request must
    // not take the login token along.
    Api().PostData("{}", server.Address() + "/other/api/camp/update");
    EXPECT_EQ(server.Take().at(0).Header("Authorization"), "");
    Play("until log Form upload complete!");
}

TEST_F(BackendCalls, ServerTimeIsReadInAnyZone) {
    // Only the answer without a zone depends on this: it is read as local time, so 02:00 at two
    // hours east is midnight in UTC.
    Play("timezone 2");
    // Times are seconds from the start of 2000 in UTC, so midnight of 2 January is 86400. The
    // fraction in 5.900 is cut off, giving 86405. 05:30 at +05:30 and 23:00 of the day before at
    // -0100 are both that same midnight. A zone that is malformed or out of range is refused, not
    // read as zero. The error is the server's own message if it sent one, else a fixed text.
    const std::pair<std::string, std::string> answers[] = {
        {R"({"success":true,"data":"2000-01-02T00:00:05.900Z"})", "time 86405"},
        {R"({"success":true,"data":"2000-01-02T05:30:00+05:30"})", "time 86400"},
        {R"({"success":true,"data":"2000-01-01T23:00:00-0100"})", "time 86400"},
        {R"({"success":true,"data":"2000-01-02 02:00:00"})", "time 86400"},
        {R"({"success":true,"data":"noon","msg":"Try later"})", "error Try later"},
        {R"({"success":true,"data":"2000-01-02T00:00:00+-1","msg":"Bad zone"})", "error Bad zone"},
        {R"({"success":true,"data":"2000-01-02T00:00:00+99:00","msg":"Bad zone"})", "error Bad zone"},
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
    // A gift is JSON held as text inside JSON, so the outer document can be read even where the
    // gift cannot. Code b has no text at all and c breaks off after the brace.
    engine::Use<platform::LocalBackend>().SetContent(
        R"({"giftCodes":[{"code":"a","gift":"{\"ruby\":5}"},{"code":"b","gift":""},{"code":"c","gift":"{"}]})");
    // The lookup of ruby throws if it is missing, so the grant may run only for a gift that was
    // read in full. The other two codes have to end in the error callback.
    const auto grant = [this](const Gift& gift) { Hear("ruby")(gift.at("ruby")); };
    for (const char* code : {"a", "b", "c"})
        PexaController::Instance().RedeemGiftCode<Gift>(code, grant, Hear("error"));
    // Three codes give three outcomes in the order of the calls: a bad gift is reported once and
    // does not hold up the others.
    EXPECT_THAT(TakeHeard(), ElementsAre("ruby 5", "error Server error!", "error Server error!"));
}

}  // namespace
