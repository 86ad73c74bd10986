/*
 * Checks the client's login, clock and analytics batching, and a few helpers, by running a real
 * client against a local HTTP server. A test sets answers with server->Reply or
 * Backend().SetContent, adds a client, lets frames pass with Settle or Wait, and then reads what
 * arrived. Order matters: a login answer has to be set before those frames run, because the login
 * goes out in them. server->Take() and TakeLines() hand over the requests and empty the list, so a
 * check sees just what came since the last take.
 */
#include "pexa_sdk/analytics/pexa_analytics.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "pexa_sdk/core/resolvers.h"
#include "pexa_sdk/sdk_test.h"
#include "pexa_sdk/services/pexa_user.h"
#include "platform/desktop/curl_http.h"
#include "platform/settings.h"
#include "support/real_wait.h"

namespace {

using namespace Pexa;
using namespace testing;
using support::BackendServer;

class Client : public SdkTest {
protected:
    static void LogEvents(int count) {
        for (int i = 0; i < count; ++i) PexaAnalytics::LogEvent("tick");
    }

    /// The size of each batch that has reached the backend.
    static Lines Batches() { return Backend().journal.DataOf("POST /api/analytic/log/eventbatch"); }
    // The doubled braces are fmt's escape for literal ones, so Batch(5) gives {"events":5}, the
    // form in which the journal notes a batch.
    static std::string Batch(int events) { return fmt::format(R"({{"events":{}}})", events); }
};

TEST_F(Client, LogsInAndFollowsTheBackendsClock) {
    // Doubles of this size are 128 apart, so a clock that passed through one would lose the final
    // 1 and fail the exact comparison below.
    constexpr std::int64_t TICKS = 639'000'000'000'000'001;  // no double holds this
    server->Reply("login", 200, fmt::format(R"({{"accessToken":" a b ","utcTime":{},"userId":"u1"}})", TICKS));
    // Game time that runs before the client exists must not count: the clock is later expected at
    // exactly 20 s past the login's utcTime, not 23.2 s.
    driver.Wait(3.2);
    PexaCore& client = AddClient({.appId = " app "});
    Settle();

    const auto login = server->Take().at(0);
    EXPECT_EQ(login.url, "/account/api/auth/login");
    EXPECT_EQ(login.body, fmt::format(R"({{"appId":"app","deviceId":"test-device","version":"{}","os":1,)"
                                      R"("pkName":"com.griddlerush"}})",
                                      driver.device.version));
    EXPECT_EQ(login.Header("Authorization"), "");
    EXPECT_EQ(client.UserId(), "u1");
    driver.Wait(20);
    EXPECT_EQ(client.GetUTCTimeInTicks(), TICKS + 20 * engine::DateTime::TICKS_PER_SECOND);

    // The login itself carries no token, so another request is needed to show it. The blanks
    // around and inside " a b " are gone from the header, which reads "Bearer ab".
    PexaUser::GetInviteCount({});
    EXPECT_EQ(server->Take().at(0).Header("Authorization"), "Bearer ab");
}

TEST_F(Client, AnAddressSetWithCredentialsSendsAndLogsNeitherUserNorPassword) {
    const std::string address = server->Address();
    // The user and password go in right after the "//" of the server's own address, so the client
    // still reaches the same server and only the handling of the credentials is tested.
    platform::GetSettings().Set("backend_account_base",
                                "http://user:secret@" + address.substr(address.find("//") + 2) + "/account");
    PexaCore& client = AddClient({.appId = "app", .logRuntime = true});
    Settle();
    EXPECT_TRUE(client.IsLoggedIn());
    const auto requests = server->Take();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests.at(0).Header("Authorization"), "");
    EXPECT_TRUE(driver.HasLogged(address + "/account/api/auth/login: 200"));
    EXPECT_FALSE(driver.HasLogged("secret"));
}

TEST_F(Client, TriesThreeTimesForAUsableTokenButOnceAgainstAFailure) {
    driver.AllowError("Failed to PexaSerializer Deserialize Pexa::LoginResponse");
    // The last column is the number of login requests expected. A 200 without a usable token and a
    // 401 are both asked again, up to three times in all, while a 500 or a redirect ends the login
    // after one. The escaped \r\n becomes a real line break once the JSON is read, which a header
    // value cannot hold. The unclosed "secret-token" body fails to parse, and the error logged for
    // it must not quote the token.
    const std::tuple<int, std::string, std::size_t> answers[] = {
        {200, "{}", 3},
        {200, "", 3},
        {200, R"({"accessToken":"   "})", 3},
        {200, R"({"accessToken":"a\r\nX-Injected: 1"})", 3},
        {200, R"({"accessToken":"secret-token)", 3},
        {401, "", 3},
        {500, "", 1},
        // A redirect that is not followed has answered nothing.
        {302, R"({"accessToken":"redirected-token"})", 1},
        {304, R"({"accessToken":"redirected-token"})", 1},
    };
    for (const auto& [status, body, attempts] : answers) {
        server->Reply("login", status, body);
        PexaCore& client = AddClient();
        client.OnLoginSuccess.Connect(client, Hear("logged in"));
        // Six seconds leave room for all three attempts and for a fourth, which would make the
        // count wrong.
        driver.Wait(6);
        EXPECT_EQ(server->Take().size(), attempts) << body;
        EXPECT_FALSE(client.IsLoggedIn());
        // Only one real client can exist at a time, so this one has to go before the next round
        // adds its own.
        client.GetObject().Destroy();
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(driver.HasLogged("secret-token"));
    EXPECT_FALSE(driver.HasLogged("redirected-token"));
}

TEST_F(Client, LoginsWithoutALimitGoASecondApartUntilTheServerTakesOneAgain) {
    // Once the login is refused, neither an unlimited budget (asked again at each refusal) nor the watcher after a
    // refused batch (asked again after each failure) has a limit: each asks a second after the last, never sooner,
    // and the first login that the server takes again comes within that second.
    const std::tuple<ClientSettings, bool, int> cases[] = {{{.appId = "app", .loginRetry = 0}, false, 401},
                                                           {{.appId = "app"}, true, 500}};
    for (const auto& [settings, afterABatch, refusal] : cases) {
        SCOPED_TRACE(afterABatch);
        // The two cases need opposite orders. The watcher case logs in first, while the server
        // still accepts it, and the other adds its client only after the refusal is set, so that
        // its very first login fails.
        PexaCore* client = afterABatch ? &LogIn(settings) : nullptr;
        server->Reply("login", refusal);
        server->Reply("eventbatch", 401);
        // Ten events fill one batch at the default size. Its 401 is what sets the client asking
        // for a new login.
        if (afterABatch) LogEvents(10);
        if (!client) client = &AddClient(settings);
        std::vector<double> asked;
        for (double t = 0; t < 20; t += playtest::Driver::FRAME) {
            driver.Step();
            for (const std::string& line : server->TakeLines()) {
                if (line.find("auth/login") != std::string::npos) asked.push_back(t);
            }
        }
        // Guards the loop below, which would pass without checking anything if hardly any logins
        // had been seen.
        ASSERT_GE(asked.size(), 10u);
        for (std::size_t i = 1; i < asked.size(); ++i) {
            // The times are sums of whole frames, so the half frame absorbs floating-point error
            // without letting a login through that came a full frame early.
            EXPECT_GE(asked[i] - asked[i - 1], 1 - playtest::Driver::FRAME / 2) << i;
            EXPECT_LE(asked[i] - asked[i - 1], 1.2) << i;
        }

        server->ReplyNormally();
        driver.Wait(1.2);
        EXPECT_TRUE(client->IsLoggedIn());
        // Exactly one login may follow: a second would mean that the client went on asking after
        // it had been accepted.
        EXPECT_THAT(server->TakeLines(), Contains(HasSubstr("auth/login")).Times(1));
        client->GetObject().Destroy();
        driver.Step();
    }
}

TEST_F(Client, StartsByHandOnlyWithoutAutoLogin) {
    driver.AllowError("autoLogin=true so can't call Init method");
    // A blank app id keeps the automatic client from sending a login, and Init is refused because
    // autoLogin is on by default. Neither may leave a request behind.
    PexaCore& automatic = AddClient({.appId = "  "});
    automatic.Init(Pexa::Environment::Development);
    automatic.GetObject().Destroy();
    PexaCore& manual = AddClient({.appId = "app", .autoLogin = false});
    Settle();
    EXPECT_THAT(server->Take(), IsEmpty());

    manual.SetRequestContentType(RequestContentType::MessagePack);
    manual.Init(Pexa::Environment::Development, "other-device");
    // MessagePack stores a string as its plain bytes, so the device id can be searched for in the
    // body whichever content type was used.
    EXPECT_THAT(server->TakeLines(),
                ElementsAre(AllOf(StartsWith("POST /dev/api/auth/sdk/login"), HasSubstr("other-device"))));
}

TEST_F(Client, APlaceholderGivesWayToTheOneRealClient) {
    driver.AllowError("Pexa is NOT set up!!!");
    // With no client in the game, Instance() yields a placeholder that GetInstance() does not
    // report. Adding a real client removes it.
    const engine::Ref<PexaCore> decoy = PexaCore::Instance();
    EXPECT_EQ(PexaClientBase::GetInstance(), nullptr);
    PexaCore& first = AddClient();
    // Held as a Ref, since the second client is destroyed in favour of the first and a plain
    // reference would dangle by the time it is checked.
    const engine::Ref<PexaCore> second = AddClient();
    Settle();
    EXPECT_FALSE(decoy || second);
    EXPECT_EQ(&PexaCore::Instance(), &first);
    EXPECT_THAT(server->Take(), SizeIs(1));
}

TEST_F(Client, SendsFullBatchesAndTheRestOnPause) {
    Backend().SetContent(R"({"login":{"logBatchSize":5}})");
    // LogIn() is not used here because the events below have to be logged before the login is
    // answered, while the default batch size of 10 still holds.
    AddClient();
    LogEvents(10);  // a full batch while logged out is lost
    LogEvents(9);
    Settle();
    Play("offline");
    LogEvents(3);
    Play("online");
    EXPECT_THAT(Batches(), IsEmpty());

    // Nine events were waiting from before the login. The pause sends them as 5 and 4, the new
    // size being 5, and the three logged offline are not added: 5 + 4 is 9, not 12.
    Play("minimise 1");
    Settle();
    // Five of these six make a full batch and the sixth stays behind.
    LogEvents(6);
    EXPECT_THAT(Batches(), ElementsAre(Batch(5), Batch(4), Batch(5)));
}

TEST_F(Client, OnlyAPositiveBatchSizeOrScoreDelayFromTheLoginTakesEffect) {
    // Each pair holds the value that the login gives and the batch size that must result. Zero and
    // -4 leave the default of 10 in place, and 3 replaces it.
    const std::pair<int, int> answers[] = {{0, 10}, {-4, 10}, {3, 3}};
    for (const auto& [given, batchSize] : answers) {
        Backend().SetContent(fmt::format(R"({{"login":{{"logBatchSize":{0},"delayTimeSendScore":{0}}}}})", given));
        PexaCore& client = LogIn();
        // The journal outlives the client of the previous round, whose batch would otherwise be
        // counted again.
        Backend().journal.Clear();
        LogEvents(batchSize - 1);
        Settle();
        EXPECT_THAT(Batches(), IsEmpty()) << given;
        LogEvents(1);
        Settle();
        EXPECT_THAT(Batches(), ElementsAre(Batch(batchSize))) << given;
        driver.Wait(5);
        // A delay of 3 s is over after this wait. The default, kept for 0 and -4, is longer, so
        // sending a score is still not allowed.
        EXPECT_EQ(client.IsAllowSendScore(), given > 0) << given;
        client.GetObject().Destroy();
        driver.Step();
    }
}

TEST_F(Client, OnTheWebABatchIsAnOrdinaryRequestAndAPauseSendsNothing) {
    struct Browser : playtest::TestDevice {
        std::string OperatingSystem() const override { return "Web"; }
    };
    driver.Game().Plug<platform::Device, Browser>().version = "1";
    PexaCore& client = LogIn();
    // The batch is the first request to meet the expired token. Because it goes out as an ordinary
    // request, its refusal logs the client out within one frame and a new login follows.
    Backend().ExpireTokens();
    LogEvents(13);
    driver.Step();
    EXPECT_FALSE(client.IsLoggedIn());
    Settle();
    EXPECT_TRUE(client.IsLoggedIn());
    Play("minimise 1");
    // Ten of the 13 events went as a full batch. The other three would show up here if the pause
    // sent them.
    EXPECT_THAT(Batches(), ElementsAre(Batch(10)));
}

TEST_F(Client, RejectedBatchesCauseOneReloginInFiveSeconds) {
    LogIn();
    server->Reply("eventbatch", 401);
    // Each pair is a wait in seconds and the logins expected in it. The batches are refused at 0,
    // 2 and 6 s: the first causes a login, the second falls within five seconds of it and causes
    // none, even later on, and the third is past that time and causes one.
    for (const auto& [wait, logins] : {std::pair(2, 1), std::pair(4, 0), std::pair(1, 1)}) {
        LogEvents(10);
        driver.Wait(wait);
        EXPECT_THAT(server->TakeLines(), Contains(HasSubstr("auth/login")).Times(logins));
    }
}

TEST_F(Client, QuitsWithBatchesInFlight) {
    LogIn();
    // The real transport comes in only after the login, so that just the batches run over it and
    // are truly open when the game shuts down.
    driver.Game().Plug<platform::Http, platform::CurlHttp>();
    server->Reply("eventbatch", BackendServer::HANG);
    LogEvents(30);
    std::size_t arrived = 0;
    // Curl's transfers take real time, which stepping frames does not provide. Take() empties the
    // list at each poll, so the arrivals are added up until all three batches of ten are there.
    support::WaitInRealTime([&] { return (arrived += server->Take().size()) >= 3; }, "three batches to be under way");
    Settle();  // frames go on while the server says nothing
    driver.Shutdown();
    EXPECT_FALSE(driver.IsRunning());
}

TEST_F(Client, FixedEventsKeepTheirWireOrder) {
    // A batch size of 1 turns every event into its own request, and no frame runs between the
    // calls, so each carries the login's utcTime of 7.
    Backend().SetContent(R"({"login":{"logBatchSize":1,"utcTime":7}})");
    LogIn();
    driver.AllowError("is null or empty!!");
    // The fields are given as group, user type and subgroup, but go out as group, subGroup,
    // userType.
    const Audience who{"g", "u", "s"};
    PexaAnalytics::LevelLog(4, LevelTrackingStatus::lose, 9, who);
    PexaAnalytics::TaskQuestLog(3, "q", 2, TaskQuestStatus::candone, 8, who);
    PexaAnalytics::AdImpressionLog(3, AdPlatform::Applovin, "net", "video", 0.000018, who);
    PexaAnalytics::AdsLog(3, AdType::reward, "shop", AdActionType::view, who);
    PexaAnalytics::ResourceLog(3, FlowType::spend, "gem", "map", "door", 5'000'000'000, who);
    PexaAnalytics::FunnelLog("tut", 1, "step", who);
    // The empty key is dropped, and the repeated "a" keeps its first place but takes the last
    // value, giving "a":"4","b":"3". The two calls after this one have blank names and send
    // nothing.
    PexaAnalytics::LogEvent("own", {{"a", 1}, {"", 2}, {"b", 3}, {"a", 4}});
    PexaAnalytics::LogEvent("  ");
    PexaAnalytics::TaskQuestLog(3, " ", 2, TaskQuestStatus::start, who);

    const std::string audience = R"("group":"g","subGroup":"s","userType":"u")";
    const auto event = [](const std::string& name, const std::string& parameters) {
        return R"(POST /account/api/analytic/log/eventbatch [{"eventName":")" + name +
               R"(","parameters":{"utcTime":"7",)" + parameters + "}}]";
    };
    // Values travel as strings, and several details are easy to break: 0.000018 must not turn into
    // exponent form, 5000000000 does not fit in 32 bits, ads_log puts actionType after the
    // audience, and funnel_log puts the priority after the action name.
    EXPECT_THAT(
        server->TakeLines(),
        ElementsAre(
            event("level_log", R"("currentLevel":"4","levelStatus":"lose","duration":"9",)" + audience),
            event(
                "task_quest_log",
                R"("targetLevel":"3","taskName":"q","taskPriority":"2","status":"candone","duration":"8",)" + audience),
            event("ad_impression_log",
                  R"("targetLevel":"3","adPlatform":"Applovin","adSource":"net","adType":"video","value":"0.000018",)" +
                      audience),
            event("ads_log", R"("targetLevel":"3","adType":"2","adWhere":"shop",)" + audience + R"(,"actionType":"3")"),
            event("resource_log",
                  R"("targetLevel":"3","flowType":"2","currency":"gem","source":"map","sourceDetail":"door",)"
                  R"("amount":"5000000000",)" +
                      audience),
            event("funnel_log", R"("funnelName":"tut","actionName":"step","priority":"1",)" + audience),
            event("own", R"("a":"4","b":"3")")));
}

TEST_F(Client, DurationsCountOnlyPlayAndSurviveARestart) {
    LogIn();
    PexaAnalytics::LevelLog(6, LevelTrackingStatus::start, {});
    // Starting level 7 discards the time of level 6, since one level is timed at once. Tasks are
    // timed side by side.
    PexaAnalytics::LevelLog(7, LevelTrackingStatus::start, {});
    PexaAnalytics::TaskQuestLog(1, "a", 1, TaskQuestStatus::start, {});
    PexaAnalytics::TaskQuestLog(1, "b", 1, TaskQuestStatus::start, {});
    // Only 20 + 10 s count, as the 600 s in the background are not play. Finishing "a" then
    // removes it, which leaves "b" alone in the saved file.
    Play("wait 20\nminimise 600\nwait 10");
    PexaAnalytics::TaskQuestLog(1, "a", 1, TaskQuestStatus::done, {});
    driver.Restart();
    EXPECT_EQ(driver.Files().Read("pexa_level_duration.dat"), R"({"7":30.0})");
    EXPECT_EQ(driver.Files().Read("pexa_task_duration.dat"), R"({"b":30.0})");

    driver.AllowError(R"(PexaDuration GetDataFromFile: "pexa_task_duration.dat" is damaged)");
    // Written before the client is added, so that loading meets the damage. The tasks then start
    // out empty, hence the "{}" at the end.
    driver.Files().Write("pexa_task_duration.dat", "[oops");
    StartServer();
    LogIn();
    driver.Wait(12);
    PexaAnalytics::LevelLog(7, LevelTrackingStatus::win, {});
    PexaAnalytics::LevelLog(7, LevelTrackingStatus::quit, {});
    // The pause flushes the events still short of a full batch. Level 7 resumes from the saved 30
    // s and wins at 30 + 12 = 42, and winning clears its time, so the quit reports 0.
    Play(R"(minimise 1
            expect sent backend 1 time_play_log "duration":"30"
            expect sent backend 1 level_log "win" "duration":"42"
            expect sent backend 1 level_log "quit" "duration":"0")");
    EXPECT_EQ(driver.Files().Read("pexa_task_duration.dat"), "{}");
}

TEST_F(Client, ADurationIsRoundedToTheNearestSecondAndAHalfToTheEvenOne) {
    driver.Files().Write("pexa_task_duration.dat", R"({"a":0.5,"b":1.5,"c":2.5,"d":3.5,"e":41.6})");
    PexaTaskQuestDuration tasks;
    tasks.OnLoadGame();  // in this frame, so that no time has run since
    const std::pair<const char*, int> seconds[] = {{"a", 0}, {"b", 2}, {"c", 2}, {"d", 4}, {"e", 42}};
    for (const auto& [task, duration] : seconds) EXPECT_EQ(tasks.GetTaskDuration(task), duration) << task;
}

TEST(PexaResolvers, ATextAnswerThatIsNotUtf8ReadsAsEmpty) {
    const Pexa::StringFormatter text;
    // A lone \xe9 is Latin-1 and \xc0\xaf is an overlong form, neither of them valid UTF-8. A
    // properly encoded U+FFFD is ordinary text and must be kept, not taken for a sign of damage.
    for (const auto& [answer, read] : std::initializer_list<std::pair<std::string, std::string>>{
             {"", ""}, {"caf\xc3\xa9 \xef\xbf\xbd", "caf\xc3\xa9 \xef\xbf\xbd"}, {"caf\xe9", ""}, {"\xc0\xaf", ""}})
        EXPECT_EQ(text.Deserialize(answer), read) << answer;
}

TEST(PexaUtils, FormatsTimesAndMakesNonces) {
    using namespace PexaUtils;
    // FormatTime takes minutes, so 125 is 2 h 5 min, while FormatTimeSecond takes seconds and adds
    // the hours only when there are some: 3725 = 3600 + 2 * 60 + 5.
    EXPECT_EQ(FormatTime(59), "59:00");
    EXPECT_EQ(FormatTime(125), "2:05:00");
    EXPECT_EQ(FormatTimeSecond(125), "02:05");
    EXPECT_EQ(FormatTimeSecond(3725), "1:02:05");
    EXPECT_EQ(std::tuple(GetHours(3599.9f), GetMinutes(3725), GetSeconds(3725)), std::tuple(0, 2, 5));
    // The seconds are counted from 1 January 2000, so the next day gives 86400.
    EXPECT_EQ(ConvertToUnixTime(*engine::DateTime::Of(2000, 1, 2)), 86400);
    // The key repeats over the text: 0x61^1 and 0x62^2 both give 0x60, the backquote, and 0x63^1
    // gives 0x62, "b".
    EXPECT_EQ(XOROperator(u"abc", u"\x01\x02"), u"``b");
    EXPECT_THROW(XOROperator(u"abc", u""), std::invalid_argument);
    EXPECT_EQ(GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The alphabet has 64 characters, with no capital W. Drawing 2000 makes it very likely that a
    // stray one would turn up.
    EXPECT_THAT(GenerateRandomString(2000), AllOf(SizeIs(2000), MatchesRegex("[0-9A-VX-Za-z._-]*")));
    EXPECT_THROW(GenerateRandomString(0), std::invalid_argument);
}

}  // namespace
