#include "economy/calendars/daily_reward_controller.h"
#include "economy/calendars/login_calendar.h"
#include "economy/december/daily_noel_element.h"
#include "economy/home_test.h"
#include "services/ads/ads_controller.h"

namespace economy {
namespace {

namespace calendar = login_calendar;
using calendar::DayState;

class Calendars : public HomeTest {
protected:
    void SkipDays(int days) { Play(fmt::format("clock +{}", days * engine::DateTime::SECONDS_PER_DAY)); }

    /// The home screen stays loaded from one visit to the next.
    void VisitVip() { Play("home\ntap shop\nscroll vip_tile"); }
};

TEST_F(Calendars, WeeksRotateAndWaitForMissedDays) {
    constexpr int FOUR_WEEKS = 4 * calendar::WEEK_LENGTH;
    for (int claim = 0; claim < 30; ++claim) {
        calendar::Open(FOUR_WEEKS);
        ASSERT_EQ(calendar::Week(), claim / 7 % 4) << claim;
        ASSERT_EQ(calendar::StateOf(claim % 7 + 1), DayState::Claimable) << claim;
        calendar::ClaimDay();
        calendar::Open(FOUR_WEEKS);
        ASSERT_EQ(calendar::StateOf(claim % 7 + 1), DayState::Claimed) << claim;
        ASSERT_FALSE(calendar::HasDayToClaim());
        SkipDays(1 + claim % 3);
    }
    EXPECT_EQ(calendar::TrackProgress(), 30);
}

TEST_F(Calendars, AMissedDecemberDayIsAVideoOfferLikeAnyOther) {
    Play(R"(clock 2026-12-10T09:00:00
            pref TutFisrtDaillyNoel 1
            pref Daily_Noel_Panel_tut 1
            ad quota x2DailyNoel 1 0
            restart
            home
            tap december_calendar
            tap december_day_9
            watch ad
            tap reward_claim
            minimise 1
            expect sent analytics 1 ads_show "x2dailynoel"
            expect sent analytics 1 Ad_click "daillynoelmissed"
            expect sent backend 1 ads_log "adWhere":"DaillyNoelMissed")");
    EXPECT_TRUE(DailyNoelElement::IsClaimed(9));
    EXPECT_FALSE(services::AdsController::Instance().CanOffer("x2DailyNoel")) << "the view is counted";
}

TEST_F(Calendars, TheTrackWaitsAtItsLastChestAndThenStartsOver) {
    Play("pref days_passed_monthly 30\npref monthly_reward_status_8 1");
    DailyRewardController::Spawn();
    Play("tap daily_claim\ntap reward_claim\nexpect pref days_passed_monthly 30");
    Play("tap milestone_30\ntap reward_claim\ntap milestone_30\nwait 0.5\nexpect ruby 40\nhome");

    SkipDays(1);
    DailyRewardController::Spawn();
    Play("tap milestone_8\nexpect visible milestone_tooltip\ntap milestone_8\nexpect not visible milestone_tooltip");
    Play("tap daily_claim\nexpect pref days_passed_monthly 1");
    EXPECT_FALSE(calendar::IsMilestoneClaimed(8));
    EXPECT_FALSE(calendar::IsMilestoneClaimed(30));
}

TEST_F(Calendars, AnUnknownRewardPaysNothingAndABrokenListFallsBack) {
    Play(R"(remote daily_reward_data {"DailyReward":[{"ItemID":5,"Quantity":9}]}
            remote monthly_reward_data {"MonthlyReward":[]}
            allow error monthly_reward_data
            restart
            home)");
    DailyRewardController::Spawn();
    Play("tap daily_claim\nexpect gold 0\nexpect not visible daily_day_2\nexpect visible milestone_30");
    EXPECT_EQ(core::Data().GetItemQuantity(5), 0);
}

TEST_F(Calendars, AWeekThatAShortListLeavesWithFewerDaysEndsOnceTheyAreClaimed) {
    // With ten entries the second week holds three days and the last two none, so the first week follows the second;
    // with seven or five, the first week follows itself, past the three weeks that hold none.
    for (const int length : {10, 7, 5}) {
        std::string entries;
        for (int gold = 1; gold <= length; ++gold) {
            entries += fmt::format(R"({}{{"ItemID":100400,"Quantity":{}}})", gold > 1 ? "," : "", gold);
        }
        Play(fmt::format("remote daily_reward_data {{\"DailyReward\":[{}]}}\nrestart\nhome", entries));
        Play("pref weekly_reward_progress 0\npref received_progress 0");
        for (int claim = 0; claim < length + 2; ++claim) {
            Play("set gold 0");
            DailyRewardController::Spawn();
            Play("tap daily_claim\ntap reward_claim\ntap daily_reward_panel/Body/close\nwait 0.5");
            ASSERT_EQ(core::Data().Gold(), claim % length + 1) << length << " entries, claim " << claim;
            SkipDays(1);
        }
    }
}

TEST_F(Calendars, VipPaysOneDayForEachDateAndCanThenBeBoughtAgain) {
    VisitVip();
    Play("buy vip_buy\ntap reward_claim\nexpect ruby 20\nexpect not visible vip_buy\nexpect not visible vip_claim");

    // Two dates on which nothing is claimed do not bank two days.
    SkipDays(3);
    VisitVip();
    for (int day = 2; day <= 7; ++day) {
        SkipDays(1);
        VisitVip();
        Play("tap vip_claim\ntap reward_claim");
        VisitVip();
        Play("expect not visible vip_claim\nexpect not visible vip_buy");
    }
    Play("expect ruby 300");

    SkipDays(1);
    VisitVip();
    Play("buy vip_buy\nexpect ruby 320");
}

TEST_F(Calendars, AVipPurchaseStartsTheCalendarWhateverDateAnEndedOneLeftBehind) {
    // An ended calendar whose last date was kept, as another version or a hand-edited file may leave it.
    for (const char* daysPassed : {"0", "-2"}) {
        Play(fmt::format("pref days_passed_vip {}\npref last_vip_login 20260101\nset ruby 0", daysPassed));
        VisitVip();
        Play("buy vip_buy\ntap reward_claim\nexpect ruby 20\nexpect pref days_passed_vip 1\nexpect pending 0");
        Play("pref days_passed_vip 0\npref last_vip_login -1");
        for (int day = 1; day <= 7; ++day) Play(fmt::format("pref daily_vip_reward_status_{} 0", day));
    }
}

TEST_F(Calendars, AVipPaymentThatArrivesWhileTheCalendarRunsWaitsForTheNextCalendar) {
    VisitVip();
    Play(
        "buy vip_buy\ntap reward_claim\nstore pays vip\nwait 0.5\nexpect ruby 20\nexpect pending 1\nexpect pref "
        "days_passed_vip 1");
    // A start while the calendar runs keeps it waiting too, rather than settling it for nothing.
    Play("restart\nwait 1.5\nexpect pending 1");
    for (int day = 2; day <= 7; ++day) {
        SkipDays(1);
        VisitVip();
        Play("tap vip_claim\ntap reward_claim");
    }
    Play("expect ruby 300\nexpect pending 1");
    // The shop shows the card that can be bought again, and the payment goes to it.
    SkipDays(1);
    Play(
        "home\ntap shop\nwait 0.5\ntap reward_claim\nexpect ruby 320\nexpect pending 0\nexpect pref days_passed_vip 1");
}

}  // namespace
}  // namespace economy
