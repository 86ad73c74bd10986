/*
 * Checks when ads may be shown, what a watched ad pays and who is told about it, on a whole game
 * run by a driver. A test sets the scene with script lines through Play, calls the ads controller
 * directly, and then plays the part of the player or the ad network. Results are read from three
 * places: the callbacks noted in heard, the counts stored in ads_data.dat, and the events that the
 * script expects to have been sent. Time passes only as the driver and its clock are moved, so
 * waits and cooldowns can be tested to the second.
 */
#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "platform/string_record.h"
#include "services/ads/ads_controller.h"
#include "services/ads/gdpr_popup.h"
#include "services/ads/ironsource_ads_controller.h"
#include "support/game_test.h"

namespace {

using namespace services;
using namespace testing;
using enum InterstitialTrigger;

class Ads : public support::GameTest {
protected:
    static AdsController& Policy() { return AdsController::Instance(); }
    // The network side of the ads. Tests call its callbacks themselves to repeat a close or to
    // report an impression.
    static platform::AdMediation& Network() { return platform::GetAdMediation(); }

    // The action holds a pointer to the fixture, so it must not run after the test has ended. The
    // order of the entries in heard is the order in which the callbacks ran.
    engine::Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    // The file is replaced while the game is down, so that the new launch reads it and the old run
    // cannot save its own counts over it.
    void RestartWithCounts(const std::string& file) {
        driver.Shutdown();
        driver.Files().Write("ads_data.dat", file);
        driver.Launch();
        Enter();
    }

    /// "--+" for two refusals and then an interstitial.
    static std::string Gate(InterstitialTrigger trigger, int times, int chapter = 3, int level = 1) {
        // Asking is not free of effect: an allowed trigger moves its count with each call. The
        // number and order of calls to Gate in a test therefore decide the later answers.
        std::string answers;
        while (times-- > 0) answers += Policy().CanShowIntersAds(chapter, level, trigger) ? '+' : '-';
        return answers;
    }

    std::vector<std::string> heard;
};

TEST_F(Ads, AQuotaHasACooldownAndStartsAgainAfterEighteenHours) {
    // A quota of 2 videos with 1800 seconds between them, which the controller reports as 30
    // minutes. The time zone is set away from UTC to show that it does not leak into the stored
    // stamp.
    Play("timezone 7\nad quota x2Win 2 1800\nclock 2026-06-15T10:00:00");
    Policy().OnWatchAdsCompleted("x2Win");
    EXPECT_EQ(Policy().GetAdsCooldown("x2Win"), 30);
    // The file follows the save that pays for the video.
    EXPECT_THAT(platform::DecodeStringRecord(*driver.Files().Read("ads_data.dat")).value(),
                HasSubstr(R"({"adsName":"x2Win","adsCount":0,)"));
    ASSERT_TRUE(core::Data().WaitUntilSaved());
    // The stamp counts seconds from the start of 2000 in UTC: 9662 days of 86400 seconds and 10
    // hours make 834832800. Local time would have added 7 hours.
    EXPECT_THAT(platform::DecodeStringRecord(*driver.Files().Read("ads_data.dat")).value(),
                HasSubstr(R"({"adsName":"x2Win","adsCount":1,"adsTimeStamp":834832800.0})"));

    // The clock moves on with every call, so the seconds add up from one expectation to the next.
    const auto allowedAfter = [&](int seconds) {
        driver.clock.Advance(seconds);
        return Policy().CanShowAds("x2Win");
    };
    // The cooldown has to be exceeded, not just reached: 1800 seconds still refuse and 1801 allow.
    EXPECT_FALSE(allowedAfter(1800));
    EXPECT_TRUE(allowedAfter(1));
    EXPECT_EQ(Policy().GetAdsCooldown("x2Win"), 1);
    Policy().OnWatchAdsCompleted("x2Win");
    // The second video uses up the quota of 2, so the 30 minutes no longer help. The count starts
    // again only after more than 18 hours, which is 64800 seconds.
    EXPECT_FALSE(allowedAfter(64800));
    EXPECT_TRUE(allowedAfter(1));

    // A name without a quota is not limited, and watching it leaves nothing behind that could
    // refuse it later.
    Policy().OnWatchAdsCompleted("unknown");
    EXPECT_TRUE(Policy().CanShowAds("unknown"));
}

TEST_F(Ads, EverySegmentsQuotasAreCountedFromTheFirstRun) {
    // The loop takes the rules of all segments, not just those of the player's own, because the
    // file must have a record for each name whichever segment applies.
    for (const auto& segment : core::PlayerClassifyController::Instance().playerClassifyData.adsSettingsCollection) {
        for (const auto& rule : segment.adsSettings) {
            EXPECT_THAT(*driver.Files().Read("ads_data.dat"), HasSubstr('"' + rule.adsName + '"'));
        }
    }
}

TEST_F(Ads, AnOlderFileKeepsItsCountsAndADamagedOneIsRebuilt) {
    // The name stands twice, first without a count and then with 99. Only if the later record wins
    // is x2Win refused below.
    const auto file = platform::EncodeStringRecord(
        R"({"adsCollection":[{"adsName":"x2Win"},{"adsName":"x2Win","adsCount":99,"adsTimeStamp":834832000}]})");
    // Text after the end of the encoded record must not spoil the reading of it.
    RestartWithCounts(file + "left by a longer record");
    EXPECT_FALSE(Policy().CanShowAds("x2Win"));
    // The file has no record for this name. The refusal after one video shows that a record was
    // added on loading and is counted.
    Policy().OnWatchAdsCompleted("menuRewardCoin");
    EXPECT_FALSE(Policy().CanShowAds("menuRewardCoin"));

    driver.AllowError("ads_data.dat");
    // Forty characters are not enough for a whole record, so the counts cannot be read. They start
    // afresh, x2Win is allowed again, and the file on disk can be decoded once more.
    RestartWithCounts(file.substr(0, 40));
    EXPECT_TRUE(Policy().CanShowAds("x2Win"));
    EXPECT_TRUE(platform::DecodeStringRecord(*driver.Files().Read("ads_data.dat")));
}

TEST_F(Ads, StoredCountsGiveWayOnlyToALongerListOfRulesAndKeepTheirNames) {
    // Each record's count is its position from 1, so a, b, c get 1, 2, 3 and a count that ends up
    // under the wrong name shows at once.
    const auto counted = [](const std::vector<std::string>& names) {
        std::string records;
        for (std::size_t i = 0; i < names.size(); ++i) {
            records +=
                fmt::format(R"({}{{"adsName":"{}","adsCount":{},"adsTimeStamp":1000}})", i ? "," : "", names[i], i + 1);
        }
        return platform::EncodeStringRecord(R"({"adsCollection":[)" + records + "]}");
    };
    const auto rules = [](const std::vector<std::string>& names) {
        std::vector<Pexa::AdsSetting> settings;
        for (const std::string& name : names) settings.push_back({name, 9, 0});
        return settings;
    };
    struct Case {
        std::vector<std::string> stored, ruled;
        std::vector<std::pair<std::string, int>> counts;  // after the merge
    };
    const Case cases[] = {
        // As many rules as records: the records stay, and the new names count on a record that is never kept.
        {{"a", "b", "c", "d", "e"}, {"f", "g", "h", "i", "j"}, {{"a", 1}, {"e", 5}, {"f", 0}}},
        // More rules: the named records keep their counts, the others start at 0 and the rest go.
        {{"a", "b", "c"}, {"a", "x", "b", "y"}, {{"a", 1}, {"b", 2}, {"x", 0}, {"y", 0}, {"c", 0}}},
    };
    for (const auto& [stored, ruled, counts] : cases) {
        driver.Files().Write("ads_data.dat", counted(stored));
        Pexa::AdsDataCollection collection(Pexa::AdsDataCollection::Match::Last);
        // Loading with rules of the same names keeps the stored counts, so any change seen below
        // comes from the update.
        collection.Load(rules(stored));
        collection.UpdateAdsCollection(rules(ruled));
        for (const auto& [name, count] : counts) EXPECT_EQ(collection.GetAdsDataByName(name).adsCount, count) << name;
        // The lookup of a missing name hands out a record that can be written to, but the next
        // lookup must start at 0 again.
        collection.GetAdsDataByName("f").OnShowAds(2000);
        EXPECT_EQ(collection.GetAdsDataByName("f").adsCount, 0) << "a name without a record is never counted";
    }
}

TEST_F(Ads, TheInterstitialGate) {
    Play(R"(ad gate {"Chap":2,"Level":10,"PauseCount":-1,"WinCount":2,"FailCount":1,"TimeCheck":60})");
    // Level 9 of chapter 1 is too early. These four refusals are not counted as wins, or the next
    // line could not begin with two more.
    EXPECT_EQ(Gate(Win, 4, 1, 9), "----");
    // A WinCount of 2 means two refusals before each interstitial. In the same way a FailCount of
    // 1 gives "-+", and a PauseCount of -1 never lets one through.
    EXPECT_EQ(Gate(Win, 6, 1, 10), "--+--+");
    EXPECT_EQ(Gate(Loss, 4), "-+-+");
    EXPECT_EQ(Gate(Pause, 4), "----");

    // Two wins are now counted, so a third would be allowed if the video did not set the count
    // back.
    EXPECT_EQ(Gate(Win, 2), "--");
    Policy().ShowVideoReward(Note("earned"), {}, "shop");  // starts the count and the interval again
    Play("watch ad\nwait 59");
    // Within the 60 seconds wins are refused and not counted either: once the interval is over,
    // two more refusals are needed before the next interstitial.
    EXPECT_EQ(Gate(Win, 3), "---");
    Play("wait 2");
    EXPECT_EQ(Gate(Win, 3), "--+");

    // With a FailCount of 1, two losses would give "-+". Both being refused shows that the amount
    // spent shuts the gate, and further down that removed ads do so on their own.
    Play("pref user_iap_value 50.0");
    EXPECT_EQ(Gate(Loss, 2), "--");
    Play("pref user_iap_value 0.0");
    core::Data().SetRemoveAds(1);
    EXPECT_EQ(Gate(Loss, 2), "--");
}

TEST_F(Ads, AnOfferPaysOnlyWhenWatchedToTheEndByAnOwnerThatIsStillThere) {
    const RewardedOffer offer{"x2Win", "win_panel", "Win_Event"};
    EXPECT_FALSE(Policy().PresentOffer("x2Win"));
    Play("progress 1_3\nad quota x2Win 1 0");
    core::AudioController::Instance().PlayMusic("menu");
    engine::Object& panel = engine::CreateObject("panel");

    // The back key does not end the video. Closing it early calls only the closed action, brings
    // the music back and leaves the quota of 1 unused, so the offer can be presented again.
    Policy().WatchOffer(panel, offer, Note("grant"), Note("closed"));
    Play("wait 1\nback\nexpect music none\ntap ad_close\nexpect music menu");
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_TRUE(Policy().PresentOffer("x2Win"));

    Policy().WatchOffer(panel, offer, Note("grant"), Note("closed"));
    Play("watch ad");
    // The grant comes before the closed action, so a panel that goes away on closing has already
    // paid.
    EXPECT_THAT(heard, ElementsAre("closed", "grant", "closed"));
    EXPECT_FALSE(Policy().CanOffer("x2Win"));
    EXPECT_EQ(engine::Time().scale, 1);

    Policy().WatchOffer(panel, offer, Note("grant"), Note("closed"));
    // The owner is gone before the video ends, so neither action may run and heard stays at 3. The
    // video is still reported: three WatchOffer calls make three clicks and three rewarded shows.
    panel.Destroy();
    Play(R"(watch ad
            minimise 1
            expect sent analytics 1 ads_show "x2win"
            expect sent analytics 3 Ad_click "win_event"
            expect sent analytics 3 ad_rewarded_win_panel
            expect sent publisher 3 ad {"level":3,"type":1,"placement":"win_panel"}
            expect sent backend 1 ads_log "targetLevel":"3","adType":"2","adWhere":"win_panel" "actionType":"3")");
    EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(Ads, AFailedShowResumesTheMusicAndLetsAPausedGameGoOn) {
    core::AudioController::Instance().PlayMusic("menu");
    engine::Time().scale = 0;
    Play("setting stand_in_ads show_fails");
    // When a video fails or there is none, neither of its actions runs. An interstitial calls back
    // in both cases, because the game behind it waits to go on.
    Policy().ShowVideoReward(Note("earned"), Note("video closed"), "shop");
    Play("wait 0.3\nexpect music menu");
    Policy().ShowInterstitial(Note("failed"), "pause_panel");
    Play("wait 0.3\nexpect music menu\nsetting stand_in_ads no_fill");
    Policy().ShowVideoReward(Note("earned"), Note("video closed"), "shop");
    Policy().ShowInterstitial(Note("none"), "pause_panel");
    EXPECT_THAT(heard, ElementsAre("failed", "none"));
    Play("expect music menu");
}

TEST_F(Ads, AnInterstitialCallsBackOnceAndTheNextIsLoaded) {
    Policy().ShowInterstitial(Note("closed"), "win_panel");
    Play("tap ad_close");
    // The tap has already closed the ad, so this is a second close of the same one. The callback
    // comes with a delay: not yet after 0.1 seconds, and once after 2.2.
    Network().interstitial.closed();
    driver.Wait(0.1);
    EXPECT_THAT(heard, IsEmpty());
    driver.Wait(2.1);
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_TRUE(IronsourceAdsController::Instance().IsInterstialAdReady());
}

TEST_F(Ads, AnImpressionReachesFourSinks) {
    Play("progress 1_2\nlevel 1_3");
    Policy().ShowInterstitial({}, "pause_panel");
    Play("tap ad_close");
    // The three impressions differ in format and revenue. One without revenue counts as 0.0, and
    // all three reach attribution and the backend, while the publisher gets only the interstitial,
    // under the placement it was shown with.
    Network().onImpression({0.25, "net", "unit", "INTER", "VN", "exact"});
    Network().onImpression({0.5, "net", "unit", "BANNER", "VN", "exact"});
    Network().onImpression({std::nullopt, "net", "unit", "REWARED", "VN", "exact"});
    Play(R"(minimise 1
        expect event ad_impression {"ad_platform":"ironSource","ad_source":"net","ad_unit_name":"unit","ad_format":"INTER","currency":"USD","value":0.25}
        expect event ad_impression "ad_source":"net" "value":0.0
        expect sent attribution 3 ad_revenue "net","mediationNetwork":"ironSource" "af_quantity":"1" "country":"VN"
        expect sent backend 1 ad_impression_log "adSource":"net","adType":"unit","value":"0.25","group":"1_3_0","subGroup":"","userType":"f1"
        expect sent backend 3 ad_impression_log "adSource":"net"
        expect sent publisher 1 ad_revenue "network":"net"
        expect sent publisher 1 ad_revenue "placement":"pause_panel" "revenue":0.25 "mediation":"IronSrc","level":2)");
}

TEST_F(Ads, OnlyARefusalKeepsTheAdsFromStarting) {
    const std::tuple<std::string, std::string, bool> flows[] = {{"refused", "", false},
                                                                {"update_fails", "", true},
                                                                {"form_fails", "", true},
                                                                {"form", "tap consent_agree", true},
                                                                {"form", "tap consent_decline", false}};
    // An empty answer stands for a mode that shows no form. A form stops game time until it is
    // answered. If the update or the form fails, the ads start all the same.
    for (const auto& [mode, answer, starts] : flows) {
        Play("setting stand_in_consent " + mode + "\nrestart\nwait 1");
        EXPECT_EQ(engine::Time().scale, answer.empty() ? 1 : 0) << mode;
        Play(answer + "\nwait 1");
        EXPECT_EQ(engine::Time().scale, 1) << mode;
        EXPECT_EQ(Policy().IsRewardAdsLoaded(), starts) << mode;
    }
}

TEST_F(Ads, ALateConsentAnswerLeavesAPausedGamePaused) {
    driver.Restart();
    // The game is paused while the consent check of the restart is still open. Its end must not
    // set the scale back to 1.
    engine::Time().scale = 0;
    driver.Wait(1);
    EXPECT_EQ(engine::Time().scale, 0);
}

TEST_F(Ads, TheOwnConsentPanelMattersOnlyBetweenUtcAndThreeHoursEast) {
    // An answer of -1 means not asked yet, 0 no and 1 yes. Both ends belong to the range: the
    // panel is offered at 3 but not at 3.5, and a no counts at 0. At -5 the same no is ignored and
    // consent is taken as given.
    const std::tuple<double, int, bool, bool> cases[] = {{2, -1, true, false},   {3, -1, true, false},
                                                         {3.5, -1, false, true}, {0, 0, false, false},
                                                         {2, 1, false, true},    {-5, 0, false, true}};
    for (const auto& [zone, answer, isOffered, consents] : cases) {
        Play(fmt::format("timezone {}\npref gdprnew {}", zone, answer));
        EXPECT_EQ(GDPRPopup::CanDisplayGDPRPopup(), isOffered) << zone;
        EXPECT_EQ(GDPRPopup::IsUserAllowAdsConsent(), consents) << zone;
    }
    Play(R"(timezone 1
            pref gdprnew -1
            open consent
            tap consent_privacy
            expect link /privacy
            expect not visible consent_decline
            tap consent_decline
            expect pref gdprnew 0
            wait 0.6
            expect not visible consent_agree
            open consent
            expect pref gdpr 1
            wait 1
            expect sent ads 1 initialise)");
}

}  // namespace
