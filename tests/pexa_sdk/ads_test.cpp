/*
 * Tests the house ads, from the campaign that a test backend sends, through the downloaded files
 * and their cache, to the creative on screen and the records sent back. Open sets up the usual
 * scene, a hub with a house ad player as its child; the hub decides whether an ad may show, by
 * cooldown and quota, and the player shows it. Other tests use the creative store alone, or put
 * fake adapters under the hub to see which one it picks. Most steps need Settle, a wait or a frame
 * before their result can be read.
 */
#include "pexa_sdk/ads/house_ad_views.h"
#include "pexa_sdk/ads/pexa_ads_controller.h"
#include "pexa_sdk/sdk_test.h"
#include "platform/record_file.h"

namespace {

using namespace Pexa;
using namespace testing;

class HouseAds : public SdkTest {
protected:
    /// The player sits under a hub, which has logged in and fetched these creatives.
    void Open(const std::string& ads, const std::string& link = "market://details?id=other") {
        Backend().SetContent(
            fmt::format(R"({{"houseCampaign":{{"id":"c1","targetUrl":"{}","ads":[{}]}}}})", link, ads));
        Backend().AddCreative("picture", support::SolidPicture(6, 4, 0x102030));
        Backend().AddCreative("video", support::BrighteningVideo(4));
        AddClient();
        engine::Object& hubObject = engine::CreateObject("Hub");
        // The player is added before the hub, so the hub finds it among its children from the
        // start.
        player = hubObject.AddChild("House").Add<PexaAdsController>();
        hub = hubObject.Add<CustomAdsController>();
        Settle();
    }

    static std::string Item(int type, const std::string& file, const std::string& name) {
        // The doubled braces leave a literal {base} in the address. Open passes this text on as an
        // argument, so it is not formatted a second time.
        return fmt::format(R"({{"type":{},"url":"{{base}}/creatives/{}","name":"{}"}})", type, file, name);
    }

    // Throws if no creative is on show, as at(0) checks the range.
    const engine::Bitmap& Shown() const { return *driver.Named("creative").at(0)->Get<engine::Image>()->bitmap; }

    engine::Ref<PexaAdsController> player;
    engine::Ref<CustomAdsController> hub;
};

TEST_F(HouseAds, AnInterstitialIsDownloadedShownAndCountedAsItStarts) {
    Open(Item(5, "picture", "wide.bmp") + ',' + Item(9, "picture", "odd.bmp"));
    for (const auto& request : server->Take()) {
        // Both sides are truth values: the header is missing exactly where the address is not that
        // of the campaign, so the downloads of pictures go out without it.
        EXPECT_EQ(request.Header("Authorization").empty(), request.url != "/ads/api/ads") << request.url;
    }
    EXPECT_THAT(platform::DecodeStringRecord(*driver.Files().Read(PexaAdsController::CACHE_FILE)).value(),
                AllOf(StartsWith(R"({"icon":{"id":"","type":0,"fileName":"","urlRedirect":""},"banner":)"),
                      HasSubstr(R"("adFullLandscape":{"id":"c1","type":5,"fileName":"wide.bmp",)")));

    hub->ShowInterstitial();
    // The show counts as it starts, so the hub is not ready again even while the creative is still
    // up.
    EXPECT_FALSE(hub->IsInterstitialReady());
    driver.Wait(0.5);
    EXPECT_EQ(hub->GetAdsCooldownSecond("interstitial"), 9);
    EXPECT_EQ(Shown().width, 6);
    // The colour 0x102030 arrives as red, green, blue and a full alpha.
    EXPECT_THAT(std::span(Shown().pixels).first(4), ElementsAre(0x10, 0x20, 0x30, 0xff));
    Play(R"(expect label 5
            back
            tap creative
            tap creative
            wait 4
            expect not visible creative_close
            tap creative_close
            wait 6
            expect not visible creative)");
    // Each of the two taps opens the link, but only one record with act 2 is sent. The show itself
    // is act 1, and the next campaign is fetched before the tap is reported.
    EXPECT_THAT(driver.device.openedUrls, SizeIs(2));
    EXPECT_THAT(server->TakeLines(), ElementsAre(EndsWith(R"({"campId":"c1","act":1,"type":5})"), "GET /ads/api/ads",
                                                 EndsWith(R"({"campId":"c1","act":2,"type":5})")));
    EXPECT_TRUE(hub->IsInterstitialReady());
}

TEST_F(HouseAds, AVideoPlaysAndPaysAfterItsCountdown) {
    Open(Item(7, "video", "clip.y4m"));
    hub->ShowVideoAds(Hear("reward"), Hear("closed"));
    driver.Wait(0.5);
    const int firstBrightness = Shown().pixels[0];
    driver.Wait(9);
    // The clip grows brighter from frame to frame, so a higher value proves that it is playing and
    // not standing on its first picture.
    EXPECT_GT(Shown().pixels[0], firstBrightness + 100);
    Play("expect not visible creative_close\nuntil visible creative_install\ntap creative_close");
    EXPECT_THAT(TakeHeard(), ElementsAre("reward"));
}

TEST_F(HouseAds, ACreativeOfTheWrongShapeIsALoadFailure) {
    Open(Item(4, "picture", "tall.bmp"));
    player->OnAdLoadFailEvent.Connect(*player, Hear("failed:"));
    player->OnAdOpenFailEvent.Connect(*player, [this](const auto&, const auto& error) { heard.push_back(error); });
    // Any full-screen creative makes the player ready, here one of type 4. The show then asks for
    // the landscape one, type 5, which this campaign lacks, and fails.
    EXPECT_TRUE(player->IsInterstitialAdsReady());
    player->ShowInterstitial();
    // An exception from the callback does not escape ShowAd; its text arrives through
    // OnAdOpenFailEvent.
    player->ShowAd(PexaAdsType::AdFullPortrait, [](const auto&) { throw std::runtime_error("no room"); });
    EXPECT_THAT(TakeHeard(), ElementsAre("failed: Load Ad AdFullLandscape failed", "no room"));
    Play("expect sent backend 1 POST /api/ads/action\nexpect sent backend 3 GET /api/ads");
}

TEST_F(HouseAds, TheStoreOffersTheLatestCreativeForTwoOrientationsWhileItsFileExists) {
    PexaAdsStore store;
    for (const std::string name : {"old", "new"}) {
        // An empty file will do, as the store asks only whether it exists.
        driver.Files().Write(HOUSE_AD_FOLDER.PathOf(name), "");
        store.UpdateAdsData({"c1"}, {PexaAdsType::AdFullLandscape, "", name});
    }
    EXPECT_EQ(store.GetInterstitialAd(ScreenOrientation::LandscapeLeft).value().fileName, "new");
    EXPECT_FALSE(store.GetInterstitialAd(ScreenOrientation::LandscapeRight));
    EXPECT_FALSE(store.GetInterstitialAd(ScreenOrientation::Portrait));
    driver.Files().Remove(HOUSE_AD_FOLDER.PathOf("new"));
    // The entry for "new" still hides "old", whose file is there: the store does not fall back on
    // an earlier creative.
    EXPECT_FALSE(store.GetInterstitialAd(ScreenOrientation::LandscapeLeft));
}

TEST_F(HouseAds, ACampaignWhoseCreativesAreOnDiskRewritesTheCacheOnlyWhenItCouldNotBeRead) {
    Open(Item(5, "picture", "wide.bmp"));
    // Drops the requests made by Open, so that the check at the end sees only those of the two
    // reloads.
    server->Take();
    const auto cache = [this] { return *driver.Files().Read(PexaAdsController::CACHE_FILE); };
    // The first row is the cache as Open wrote it, the second cannot be read.
    const std::pair<std::string, bool> caches[] = {{cache(), false}, {"{oops", true}};
    for (const auto& [stored, isRewritten] : caches) {
        driver.AllowError("Cannot read \"pexa_ads_inhouse.dat\"");
        driver.Files().Write(PexaAdsController::CACHE_FILE, stored);
        Backend().SetContent(R"({"houseCampaign":{"id":"c2","targetUrl":"https://example.com/new",)"
                             R"("ads":[{"type":5,"url":"{base}/creatives/picture","name":"wide.bmp"}]}})");
        player->LoadAds();
        Settle();
        // The new campaign is in use in both rounds, even where the file still names c1.
        EXPECT_EQ(player->GetAdsData(PexaAdsType::AdFullLandscape).value().id, "c2");
        EXPECT_EQ(cache() != stored, isRewritten) << stored;
    }
    // The picture's name is unchanged and its file exists, so it is not downloaded again.
    EXPECT_THAT(server->TakeLines(), Not(Contains(HasSubstr("creatives"))));
}

TEST_F(HouseAds, AHostileCampaignReachesNoFileAndNoProgram) {
    driver.Files().Write("data.dat", "save");
    // One name leads out of the ad folder, one file cannot be fetched and one address is not a web
    // address. The icon is in order, and its arrival shows that bad entries are dropped one by
    // one, not the whole campaign with them.
    Open(Item(2, "picture", "../data.dat") + ',' + Item(3, "missing", "data.dat") + ',' + Item(1, "picture", "icon") +
             R"(,{"type":5,"url":"file:///etc/hostname","name":"host"})",
         "file:///bin/sh");
    EXPECT_EQ(driver.Files().Read("data.dat"), "save");
    EXPECT_THAT(driver.Files().List("pexa_ads"), ElementsAre("pexa_ads/icon"));
    EXPECT_FALSE(player->GetAdsData(PexaAdsType::Square));

    engine::CreateObject("icon").Add<PexaAdsIcon>();
    // The taps are reported, once for both, although the link is not one that gets opened.
    Play("tap icon\ntap icon\nexpect sent backend 1 POST /api/ads/action \"act\":2");
    EXPECT_THAT(driver.device.openedUrls, IsEmpty());

    // A file name read back from the cache has to pass the same check as one from the backend. The
    // empty reply leaves the cache as the only source.
    driver.Files().Write(PexaAdsController::CACHE_FILE,
                         platform::EncodeStringRecord(R"({"banner":{"type":2,"fileName":"../data.dat"}})"));
    server->Reply("/api/ads", 200, "");
    player->LoadAds();
    Settle();
    EXPECT_FALSE(player->GetAdsData(PexaAdsType::Banner));
}

TEST_F(HouseAds, AFloodOfCreativesIsFetchedAFewAtATimeAndAnEmptyOneIsNotKept) {
    Backend().AddCreative("empty", "");
    std::string ads = Item(1, "empty", "icon");
    for (int i = 0; i < 500; ++i) ads += ',' + Item(5, "picture", std::to_string(i));
    Open(ads);
    // One load keeps 15 files at most. The next skips those on disk and fetches 15 more, so a long
    // list fills up over several loads.
    EXPECT_THAT(driver.Files().List("pexa_ads"), SizeIs(15));
    EXPECT_FALSE(player->GetAdsData(PexaAdsType::Icon));
    player->LoadAds();
    Settle();
    EXPECT_THAT(driver.Files().List("pexa_ads"), SizeIs(30));
}

/// An adapter whose readiness a test sets, and which notes its shows.
class FakeAdapter : public engine::Component, public PexaAdAdapter {
public:
    explicit FakeAdapter(std::vector<std::string>& shows) : shows(shows) {}

    bool IsVideoRewardAdsReady() override { return isReady; }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(engine::Action onUserEarnedReward, engine::Action onAdClosed) override {
        shows.push_back(GetObject().name + " video");
        // The reward comes before the close, as for a video watched to its end; without it the
        // close alone stands for one broken off.
        if (paysReward) onUserEarnedReward();
        onAdClosed();
    }
    bool IsInterstitialAdsReady() override { return isReady; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override { shows.push_back(GetObject().name + " interstitial"); }

    bool isReady = true, paysReward = true;

private:
    std::vector<std::string>& shows;
};

TEST_F(HouseAds, TheHubShowsThroughItsFirstReadyChildAndCountsAVideoOnlyForItsReward) {
    engine::Object& hubObject = engine::CreateObject("Hub");
    FakeAdapter& first = hubObject.AddChild("first").Add<FakeAdapter>(heard);
    hubObject.AddChild("second").Add<FakeAdapter>(heard);
    CustomAdsController& adHub = hubObject.Add<CustomAdsController>();
    // The hub writes its quota file in its first frame.
    driver.Step();
    EXPECT_THAT(platform::DecodeStringRecord(*driver.Files().Read("ads_data.dat")).value(),
                R"({"adsCollection":[{"adsName":"interstitial","adsCount":0,"adsTimeStamp":0.0},)"
                R"({"adsName":"video","adsCount":0,"adsTimeStamp":0.0}]})");

    first.paysReward = false;
    adHub.ShowVideoAds();  // closed before its reward: it counts nothing, and the next may follow at once
    first.paysReward = true;
    adHub.ShowVideoAds();
    adHub.ShowVideoAds();  // too soon after the one that paid
    first.isReady = false;
    // Eleven seconds outlast the video's cooldown, and the first child is no longer ready, so the
    // second takes over.
    Play("clock +11");
    adHub.ShowVideoAds();
    adHub.ShowInterstitial();
    adHub.ShowInterstitial();  // counted as it started, so this one waits
    EXPECT_THAT(heard, ElementsAre("first video", "first video", "second video", "second interstitial"));
}

TEST_F(HouseAds, TheHubsQuotaStartsAgainEighteenHoursAfterTheLastShow) {
    Open(Item(7, "video", "clip.y4m"));
    // Uses up the whole quota of 100.
    for (int show = 0; show < 100; ++show) hub->OnWatchAdsCompleted("video");
    // The added "extra" shifts the other entries, so the stored count has to be found by name and
    // not by position.
    hub->InitAds({{"extra"}, {"interstitial"}, {"video", 100, 10}});  // reads the file again
    // Eighteen hours are 64800 seconds: the first step stops one short of them, the second ends
    // one past.
    Play("clock +64799");
    EXPECT_FALSE(hub->IsRewardVideoAdsReady());
    Play("clock +2");
    EXPECT_TRUE(hub->IsRewardVideoAdsReady());
}

}  // namespace
