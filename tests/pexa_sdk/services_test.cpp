/*
 * Checks the services built on the client: what they send, and which callback each possible answer
 * leads to. A test usually logs in, sets an answer with server->Reply, calls a service with Hear
 * callbacks, and compares what TakeHeard returns after letting some frames pass. Hear notes its
 * label followed by a space and each argument, so "gift " means a call with an empty text, while a
 * label alone means a call without arguments. An empty list means that no callback ran at all.
 */
#include "pexa_sdk/ads/pexa_ads.h"
#include "pexa_sdk/sdk_test.h"
#include "pexa_sdk/services/pexa_mail_box.h"
#include "pexa_sdk/services/pexa_user.h"
#include "pexa_sdk/services/ranking_events.h"
#include "pexa_sdk/services/validator_gift_code.h"
#include "platform/clock.h"

namespace {

using namespace Pexa;
using namespace testing;
using engine::json::Write;
using support::BackendServer;

class Services : public SdkTest {
protected:
    void Redeem(const std::string& code) { ValidatorGiftCode::RedeemGiftCode(code, Hear("gift"), Hear("error")); }
    auto HearJson() {
        // Writing the whole record as JSON also shows the defaults given to fields that the answer
        // left out.
        return [this](const auto& record) { heard.push_back(Write(record)); };
    }

    // The order of the calls is the order of the expected list in the test below. Arguments such
    // as "a/b?c", "v&i" and "m 1" hold characters that have to be escaped in a path or a query.
    static void CallEverything() {
        PexaUser::GetProperties({PropertyPreset::name, PropertyPreset::lang}, {});
        PexaUser::GetInviteCount({});
        ValidatorGiftCode::RedeemGiftCode("a/b?c", {}, {});
        PexaMailBox::GetMailCount({});
        PexaMailBox::GetMails({}, "v&i");
        PexaMailBox::ReadMail("m 1", {}, {});
        PexaMailBox::ActivatedTriggerPoint("level7", {}, {});
        PexaEventProgress::GetEventData("a=b", {});
        PexaEventProgress::UpdateScore("e1", 700);
        PexaEventProgress::ClaimReward("e1", {}, {});
        PexaEventProgress::GetFinishEvents({});
        PexaEventTimeline::GetActiveEventsData(20.5, {});
        PexaEventTimeline::UpdateScoreAndGetLeaderBoard("{1}", 250, {});
        PexaEventTimeline::ClaimReward("e2", {}, {});
        PexaEventTimeline::GetFinishEvents({});
        PexaAds::RequestAdsCampaign({});
        PexaAds::ActionAds(AdsActionType::Show, PexaAdsType::AdFullPortrait, "c1");
    }
};

TEST_F(Services, EveryEndpointHasItsWireForm) {
    CallEverything();  // with no client
    AddClient({.appId = "app", .logRuntime = true});
    CallEverything();  // while logged out
    // Long enough after the login for a score to be allowed. Only the login has arrived, so calls
    // made without a client or while logged out are dropped, not kept for later.
    driver.Wait(21);
    EXPECT_THAT(server->Take(), SizeIs(1));

    CallEverything();
    // The 700 just sent starts the delay anew, so 701 must be missing from the list. The
    // leaderboard score of 250 is not held back by it.
    PexaEventProgress::UpdateScore("e1", 701);  // too soon after the last
    Lines lines;
    for (const auto& request : server->Take()) {
        EXPECT_THAT(request.Header("Authorization"), MatchesRegex("Bearer [0-9a-f]+"));
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
        lines.push_back(request.method + ' ' + request.url + request.body);
    }
    // The body follows the URL directly. Progress events use rankingType 2 and timeline events 1,
    // and the braces of "{1}" are escaped as %7B and %7D.
    EXPECT_THAT(lines, ElementsAreArray<std::string>({
                           "GET /account/api/user/properties?fields=name,lang",
                           "GET /game/api/user/inviteCount",
                           "GET /account/api/giftcode/check/a%2Fb%3Fc",
                           "GET /game/api/mail/count/all",
                           "GET /game/api/mail/all?lang=v%26i",
                           "GET /game/api/mail/read/m%201",
                           "GET /game/api/mail/activated/level7",
                           "GET /game/api/sdk/ranking/events?rankingType=2&triggerPoint=a%3Db",
                           R"(POST /game/api/sdk/ranking/updatescore?rankingType=2{"eventId":"e1","score":700})",
                           "GET /game/api/sdk/ranking/claim/e1?rankingType=2",
                           "GET /game/api/sdk/ranking/finishes?rankingType=2",
                           "GET /game/api/sdk/ranking/events?rankingType=1&ratingPoint=20.5",
                           "POST /game/api/sdk/ranking/leaderboard/%7B1%7D?score=250&rankingType=1",
                           "GET /game/api/sdk/ranking/claim/e2?rankingType=1",
                           "GET /game/api/sdk/ranking/finishes?rankingType=1",
                           "GET /ads/api/ads",
                           R"(POST /ads/api/ads/action{"campId":"c1","act":1,"type":4})",
                       }));
    Settle();  // with the log on, an answer that is not a success would be an error
}

TEST_F(Services, AFormPostCarriesItsFieldsEscaped) {
    // Despite the method's name, the body is a URL-encoded form: a space becomes %20 and not a
    // plus sign, and a field with an empty value still sends its "c=".
    LogIn().SendMultiPartFormData({{"a b", "1&2"}, {"c", ""}}, RequestInfo(server->Address() + "/game/form"),
                                  Authentication::Required);
    EXPECT_THAT(server->TakeLines(), ElementsAre("POST /game/form a%20b=1%262&c="));
}

TEST_F(Services, EachWayThatAGiftCodeCanEnd) {
    driver.AllowError("giftCode is null or empty!!");
    driver.AllowError("Failed to PexaSerializer Deserialize");
    // Before the first login has been answered nothing is sent, and neither callback is ever called.
    PexaCore& client = AddClient();
    Redeem("code");
    PexaMailBox::ReadMail("m", Hear("read"), Hear("not read"));
    Settle();
    ASSERT_TRUE(client.IsLoggedIn());
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_THAT(server->TakeLines(), ElementsAre(HasSubstr("auth/login")));

    // A status of 200 is not enough for success, as the code inside decides. A missing code counts
    // as 0, so "{}" is a gift with no text, while code 1 without a message gets a fixed one. The
    // gift is itself JSON packed in a string and is passed on unpacked by one level only. The body
    // of blanks is 2 << 20 bytes, or 2 MiB, which is over the limit.
    const std::tuple<int, std::string, std::string> answers[] = {
        {200, R"({"code":0,"result":{"gift":"{\"a\":1}"}})", R"(gift {"a":1})"},
        {200, "{}", "gift "},
        {200, R"({"code":1,"result":{"message":"Expired"}})", "error Expired"},
        {200, R"({"code":1})", "error This giftcode out of quota"},
        {200, "", "error Server error!"},
        {200, "<html>", "error Server error!"},
        {200, std::string(2 << 20, ' '), "error The answer is too large"},
        {500, "{}", "error HTTP 500 Internal Server Error"},
        {302, R"({"code":0,"result":{"gift":"{\"a\":1}"}})", "error HTTP 302 Redirect Not Followed"},
        {BackendServer::HANG, "", "error Timeout was reached"},
    };
    for (const auto& [status, body, outcome] : answers) {
        server->Reply("giftcode", status, body);
        Redeem("code");
        EXPECT_THAT(TakeHeard(), ElementsAre(outcome));
    }

    server->ReplyNormally();
    // Clears the requests of the table above, so that the check below proves that these codes sent
    // nothing.
    server->Take();
    // "." and ".." need no escaping but are special as path segments: a URL that is normalised
    // would lose them and lead to another endpoint.
    for (const char* code : {"  ", ".", ".."}) Redeem(code);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("error giftCode is blank!!", "error Invalid request!", "error Invalid request!"));
    EXPECT_THAT(server->Take(), IsEmpty());

    Backend().ExpireTokens();
    Redeem("RUBY100");
    // The refused token starts a new login and calls neither callback. The code is not sent again
    // by itself, so the caller has to repeat it.
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Redeem("RUBY100");  // the client has logged in again
    EXPECT_THAT(TakeHeard(), ElementsAre(R"(gift {"RubyAmount":100})"));

    server->Stop();
    Redeem("code");
    EXPECT_THAT(TakeHeard(), ElementsAre(AllOf(StartsWith("error"), HasSubstr("connect"))));
}

TEST_F(Services, TheLastPendingPropertiesArePostedAndTheLogHidesThePushToken) {
    driver.AllowError("Invalid character in a|b");
    driver.AllowError("Property name is null or empty!!");
    AddClient({.appId = "secret-app", .logRuntime = true});
    PexaUser::SetUserProperties({{PropertyPreset::lang, "vi"}});
    // This set replaces the pending one, so "lang" is never posted. Within it the last "data"
    // wins, giving [1,2], the name with a "|" is refused, and the empty key is dropped. The bar is
    // accepted in "scene" further down.
    PexaUser::SetUserProperties({{PropertyPreset::data, 1},
                                 {PropertyPreset::name, "a|b"},
                                 {"", true},
                                 {PropertyPreset::fcmToken, "secret-push"},
                                 {PropertyPreset::data, std::vector{1, 2}}});
    driver.Step(2);
    Play("offline");  // the next set becomes pending while that one is under way
    PexaUser::SetUserProperties({{PropertyPreset::scene, "a|b"}});
    Settle();
    Play("online");
    Settle();

    EXPECT_THAT(server->TakeLines(),
                ElementsAre(HasSubstr("login"), R"(POST /account/api/user/set {"data":[1,2],"fcmToken":"secret-push"})",
                            R"(POST /account/api/user/set {"scene":"a|b"})"));
    EXPECT_TRUE(driver.HasLogged(R"("fcmToken":"***")"));
    // The prefix covers both the app id and the push token. The request itself still carries the
    // real token, and only its logged form is masked.
    EXPECT_FALSE(driver.HasLogged("secret-"));
}

TEST_F(Services, TheTimeIsAskedForOnlyWhileLoggedOut) {
    const auto hearYear = [this](engine::DateTime time) { heard.push_back(std::to_string(time.Year())); };
    PexaCore& client = AddClient({.appId = "app", .autoLogin = false});
    PexaTime::GetUTCTime(hearYear);
    // None of these is a usable time: a word, a negative number, and a number that fits in 64 bits
    // but lies beyond the dates that DateTime can hold. Their callbacks are not called, so a
    // single year is heard for four requests.
    for (const char* answer : {"soon", "-5", "9000000000000000000"}) {
        server->Reply("utctime", 200, answer);
        PexaTime::GetUTCTime(hearYear);
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("2026"));
    EXPECT_THAT(server->TakeLines(), Each("GET /account/api/time/utctime"));

    client.Init(Pexa::Environment::Production);
    Settle();
    PexaTime::GetUTCTime(hearYear);
    // Reads heard directly, without Settle(): once logged in, the client answers from its own
    // clock within the call itself.
    EXPECT_THAT(heard, ElementsAre("2026"));
}

TEST_F(Services, PlainAnswersAreReadEachByItsOwnRule) {
    LogIn();
    // Counts and reading a mail accept the number 1 with a blank after it, but a claim needs
    // exactly "1". For "true" the mail count falls back to 0, whereas the invite callback is not
    // called.
    const std::pair<std::string, Lines> answers[] = {
        {"1", {"invites 1", "mails 1", "read", "claimed"}},
        {"1 ", {"invites 1", "mails 1", "read", "not claimed"}},
        {"12", {"invites 12", "mails 12", "not read ", "not claimed"}},
        {"true", {"mails 0", "not read ", "not claimed"}},
    };
    for (const auto& [answer, expected] : answers) {
        // The reply is chosen by a part of the URL that the four calls share, so one answer serves
        // them all.
        server->Reply("/game/", 200, answer);
        PexaUser::GetInviteCount(Hear("invites"));
        PexaMailBox::GetMailCount(Hear("mails"));
        PexaMailBox::ReadMail("m", Hear("read"), Hear("not read"));
        PexaEventTimeline::ClaimReward("e", Hear("claimed"), Hear("not claimed"));
        EXPECT_EQ(TakeHeard(), expected) << answer;
    }
}

TEST_F(Services, AMailIsConfirmedOnlyByOneAndAFailedTransferSaysWhy) {
    LogIn();
    // On a 500 the mail count stays silent, reading passes on the HTTP status as its reason, and
    // the trigger reports failure without a text. With a 200 that is not a confirmation, the
    // reason for the failed read is empty.
    const std::tuple<int, std::string, Lines> answers[] = {
        {200, "", {"mails 0", "not read ", "trigger failed"}},
        {200, "1", {"mails 1", "read", "triggered"}},
        {200, "0", {"mails 0", "not read ", "trigger failed"}},
        {500, "1", {"not read HTTP 500 Internal Server Error", "trigger failed"}},
    };
    for (const auto& [status, answer, expected] : answers) {
        server->Reply("/game/", status, answer);
        PexaMailBox::GetMailCount(Hear("mails"));
        PexaMailBox::ReadMail("m", Hear("read"), Hear("not read"));
        PexaMailBox::ActivatedTriggerPoint("level7", Hear("triggered"), Hear("trigger failed"));
        EXPECT_EQ(TakeHeard(), expected) << status << " " << answer;
    }
}

TEST_F(Services, ListsAndRowsSurviveGaps) {
    driver.AllowError("Failed to PexaSerializer Deserialize");
    LogIn();
    // The answer has to be in place before the call, and TakeHeard both waits for it and empties
    // the list for the next question.
    const auto ask = [&](const std::string& answer, const engine::Action& call) {
        server->Reply("/game/", 200, answer);
        call();
        return TakeHeard();
    };
    const auto mails = [&] { PexaMailBox::GetMails(HearJson(), "en"); };
    EXPECT_THAT(ask("", mails), ElementsAre("[]"));
    // An object in place of a list reaches the callback as null, unlike an empty answer, which
    // gives an empty list.
    EXPECT_THAT(ask("{}", mails), ElementsAre("null"));
    EXPECT_THAT(ask(R"([{"id":"m"}])", mails),
                ElementsAre(R"([{"id":"m","title":"","read":false,"used":false,"metaData":""}])"));

    const auto board = [&] { PexaEventTimeline::UpdateScoreAndGetLeaderBoard("e", 1, HearJson()); };
    EXPECT_THAT(ask("{}", board), IsEmpty());
    // A row is one string split at "|" into id, name, avatar, score and a mark for the player's
    // own row. "v|Bo" stops after the name, so the rest take their defaults: "", 0 and false.
    EXPECT_THAT(ask(R"(["u|Ann|2|40|me","v|Bo"])", board),
                ElementsAre(R"([{"userId":"u","userName":"Ann","avatar":"2","score":40,"isSelf":true},)"
                            R"({"userId":"v","userName":"Bo","avatar":"","score":0,"isSelf":false}])"));

    const auto event = [&] { PexaEventProgress::GetEventData("t", HearJson()); };
    EXPECT_THAT(ask("", event), IsEmpty());
    // A range "1|3" runs from 1 to 3, and a lone "5" leaves toTop at 0.
    EXPECT_THAT(ask(R"({"rewards":[{"topRange":"1|3"},{"topRange":"5"}]})", event),
                ElementsAre(HasSubstr(R"([{"fromTop":1,"toTop":3,"reward":""},{"fromTop":5,"toTop":0,"reward":""}])")));
}

}  // namespace
