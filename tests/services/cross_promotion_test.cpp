#include <filesystem>

#include "engine/scenes.h"
#include "platform/local/local_backend.h"
#include "platform/settings.h"
#include "services/cross_promotion/tovo_ad_units.h"
#include "services/cross_promotion/tovo_ads_controller.h"
#include "support/backend_server.h"
#include "support/game_test.h"

namespace {

using namespace services;
using namespace testing;

class CrossPromotion : public support::GameTest {
protected:
    CrossPromotion() {
        backend.AddCreative("picture", support::SolidPicture(8, 8, 0xff8000));
        backend.AddCreative("video", support::BrighteningVideo(3));
        backend.AddCreative("junk", "not a picture");
    }

    static std::string Element(int type, const std::string& file, const std::string& name) {
        return fmt::format(R"({{"type":"{}","url":"{{base}}/creatives/{}","name":"{}"}})", type, file, name);
    }

    void Offer(const std::string& elements, int time = 1, const std::string& link = "https://example.com/game") {
        backend.SetContent(fmt::format(R"({{"campaigns":[{{"id":"c1","time":{},"targetUrl":"{}","arrImages":[{}]}}]}})",
                                       time, link, elements));
    }

    /// Places a new provider, and returns the requests of its start-up.
    std::vector<std::string> StartProvider() {
        if (provider) provider->GetObject().Destroy();
        provider = engine::CreateObject("provider").Add<TovoAdsController>();
        driver.Wait(1.4);
        return server.TakeLines();
    }

    engine::Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    platform::LocalBackend& backend = engine::Use<platform::LocalBackend>();
    support::BackendServer server;
    engine::Ref<TovoAdsController> provider;
    std::vector<std::string> heard;
};

TEST_F(CrossPromotion, OnlyNewOrIncompleteCampaignsAreDownloaded) {
    const std::string list = "GET /campaign/api/camp/get?appId=302f71b8ea4059132c770514&os=2";
    const std::string elements = Element(6, "late", "b") + ',' + Element(5, "picture", "a");
    const auto everything = ElementsAre(list, "GET /creatives/late", "GET /creatives/picture");
    Offer(elements);
    EXPECT_THAT(StartProvider(), everything);
    EXPECT_TRUE(provider->IsInterstitialAdsReady());
    EXPECT_FALSE(provider->IsVideoRewardAdsReady());

    backend.AddCreative("late", support::BrighteningVideo(1));
    EXPECT_THAT(StartProvider(), everything);
    EXPECT_THAT(StartProvider(), ElementsAre(list));
    Offer(elements, 2);
    EXPECT_THAT(StartProvider(), everything);

    driver.AllowError("The campaign list cannot be read");
    const std::tuple<int, std::string, bool> answers[] = {
        {500, "", true}, {200, "<html>", true}, {200, R"({"code":1})", true}, {200, R"({"result":[]})", false}};
    for (const auto& [status, body, keepsTheList] : answers) {
        server.Reply("camp/get", status, body);
        StartProvider();
        EXPECT_EQ(provider->IsVideoRewardAdsReady(), keepsTheList) << body;
    }
}

TEST_F(CrossPromotion, ACreativeThatCannotBeWrittenIsLoggedWithTheReason) {
    driver.AllowError("Cannot write \"promotions/a\"");
    std::filesystem::create_directories(driver.Files().Root() / "promotions/a");
    Offer(Element(5, "picture", "a"));
    StartProvider();
    EXPECT_TRUE(driver.HasLogged("Fail to cache ads: something that is not a file is in its place"));
}

TEST_F(CrossPromotion, CreativesGoOutWithoutCredentialsAndTheListStaysOnItsHost) {
    const std::string port = server.Address().substr(server.Address().rfind(':') + 1);
    const std::string creatives = "http://user:secret@127.0.0.1:" + port + "/creatives/";
    Offer(fmt::format(R"({{"type":"5","url":"{0}picture","name":"a"}},{{"type":"7","url":"{0}moved","name":"b"}})",
                      creatives));
    server.Reply("creatives/moved", 302, "", {{"Location", creatives + "video"}});
    provider = engine::CreateObject("provider").Add<TovoAdsController>();
    driver.Wait(1.4);
    const auto requests = server.Take();
    EXPECT_THAT(requests, SizeIs(4));
    for (const auto& request : requests) EXPECT_EQ(request.Header("Authorization"), "") << request.url;
    EXPECT_TRUE(provider->IsInterstitialAdsReady());
    EXPECT_TRUE(provider->IsVideoRewardAdsReady());

    // Only the list's own host may move it.
    const std::string moved = "/campaign/api/camp/get?os=2&appId=302f71b8ea4059132c770514";
    Offer(Element(4, "picture", "p"));
    server.Reply("get?appId", 302, "", {{"Location", "http://localhost:" + port + moved}});
    EXPECT_THAT(StartProvider(), ElementsAre(HasSubstr("get?appId")));
    EXPECT_TRUE(provider->IsVideoRewardAdsReady());
    server.Reply("get?appId", 302, "", {{"Location", server.Address() + moved}});
    EXPECT_THAT(StartProvider(), ElementsAre(HasSubstr("get?appId"), "GET " + moved, "GET /creatives/picture"));
}

TEST_F(CrossPromotion, NoRequestSendsTheCredentialsOfItsAddress) {
    const std::string address = server.Address();
    platform::GetSettings().Set("campaign_base",
                                "http://user:secret@" + address.substr(address.find("//") + 2) + "/campaign");
    Offer(Element(4, "picture", "a"));
    provider = engine::CreateObject("provider").Add<TovoAdsController>();
    driver.Wait(1.4);
    provider->UpdateAdsCampaign({.type = "4", .id = "c1"}, AdsCampaignStatus::Act::Shown);
    driver.Step(5);
    const auto requests = server.Take();
    ASSERT_THAT(requests, SizeIs(3));
    EXPECT_EQ(requests.back().url, "/campaign/api/camp/update");
    for (const auto& request : requests) EXPECT_EQ(request.Header("Authorization"), "") << request.url;
}

TEST_F(CrossPromotion, AnInterstitialReportsItsShowAndOneReturn) {
    Offer(Element(4, "picture", "a"));
    StartProvider();
    provider->ShowInterstitial(Note("closed"));
    Play(
        "minimise 5\ntap creative\ntap creative\nexpect link example.com/game\nminimise 5\nminimise 5\ntap "
        "creative_close");
    const std::string status = R"(POST /campaign/api/camp/update {"appId":"302f71b8ea4059132c770514",)"
                               R"("deviceId":"test-device","campId":"c1","os":2,)";
    EXPECT_THAT(server.TakeLines(), ElementsAre(status + R"("act":1,"type":4})", status + R"("act":2,"type":4})"));
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(CrossPromotion, OneVideoMayBeWatchedOffline) {
    Offer(Element(7, "video", "v"));
    StartProvider();
    Play("offline");
    provider->ShowVideoAds(Note("reward"), Note("closed"));
    Play("wait 9.5\nexpect label 1\nexpect not visible creative_close");
    EXPECT_EQ(engine::Time().scale, 0);
    Play("tap creative_close");
    EXPECT_EQ(engine::Time().scale, 1);
    EXPECT_THAT(heard, ElementsAre("reward", "closed"));

    EXPECT_FALSE(provider->IsVideoRewardAdsReady());
    provider->ShowVideoAds(Note("reward"), Note("closed"));
    Play("wait 0.1\nexpect not visible creative");
}

TEST_F(CrossPromotion, TheIconNeedsLevelSevenAndAProvider) {
    const auto isIconShown = [&] {
        engine::Object& corner = engine::CreateObject("corner");
        corner.Add<TovoAdsIcon>();
        driver.Wait(1.6);
        const bool isShown = driver.Reach("promotion_icon").has_value();
        corner.Destroy();
        return isShown;
    };
    Offer(Element(1, "picture", "i"));
    StartProvider();
    EXPECT_FALSE(isIconShown());
    Play("progress 1_7");
    EXPECT_TRUE(isIconShown());
    provider->GetObject().Destroy();
    EXPECT_FALSE(isIconShown());
}

TEST_F(CrossPromotion, AHostileCampaignCannotTouchTheSave) {
    driver.Wait(1);  // the start-up saves
    const auto save = driver.Files().Read("data.dat");
    Offer(Element(5, "junk", "data.dat") + ',' + Element(7, "video", "../data.dat") +
              R"(,{"type":"6","url":"file:///etc/hostname","name":"host"})",
          1, "file:///bin/sh");
    EXPECT_THAT(StartProvider(), SizeIs(2));
    EXPECT_EQ(driver.Files().Read("data.dat"), save);
    EXPECT_FALSE(provider->IsVideoRewardAdsReady());

    provider->ShowInterstitial(Note("closed"));  // its picture cannot be decoded
    engine::Find<TovoInterstitialAds>()->OnClickAds();
    Play("tap creative_close");
    EXPECT_THAT(driver.device.openedUrls, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("closed"));
}

}  // namespace
