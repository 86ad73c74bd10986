#include "economy/ads/video_cooldown.h"
#include "economy/countdown.h"
#include "economy/energy/energy_controller.h"
#include "economy/home_test.h"
#include "economy/ice_cream/ice_cream_truck.h"
#include "economy/piggy_bank/piggy_bank.h"
#include "economy/piggy_bank/piggy_bank_btn_controller.h"

namespace economy {
namespace {

using core::Data;
namespace truck = ice_cream_truck;

using Truck = HomeTest;
using Piggy = HomeTest;
using Energy = HomeTest;

TEST(Countdown, LosesNoTimeToFrequentAskingAndKeepsItsEndWhenTheClockGoesBackUnlessItCostsNothing) {
    Countdown timer{100, 1000};
    for (int step = 1; step <= 40; ++step) timer = timer.At(1000 + step * 0.75, ClockBack::Lengthens);
    EXPECT_EQ(timer.seconds, 70);

    struct Case {
        Countdown from;
        double now;
        ClockBack back;
        int seconds;
        double stamp;
    };
    const Case cases[] = {
        {{60, 500}, 440.5, ClockBack::Lengthens, 120, 440},  // a minute back, and a stamp in the future
        {{60, 500}, 440.5, ClockBack::CostsNothing, 60, 440.5},
        {{0, 500}, 440, ClockBack::Lengthens, 60, 440},  // a timer that had ended starts again
        {{0, 500}, 440, ClockBack::CostsNothing, 0, 440},
        {{INT_MAX, 500}, 440, ClockBack::Lengthens, INT_MAX, 500},  // the longest stays where it ends
        {{INT_MAX, 500}, 1e15, ClockBack::Lengthens, INT_MIN, 500 + double(INT_MAX) - INT_MIN},
        {{60, 500}, -1e300, ClockBack::Lengthens, INT_MAX, 500 + 60.0 - INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.seconds << " at " << c.from.stamp << ", asked at " << c.now);
        const Countdown at = c.from.At(c.now, c.back);
        EXPECT_EQ(at.seconds, c.seconds);
        EXPECT_EQ(at.stamp, c.stamp);
    }
    // Back and forward again: the end is where it was, unless the time back cost nothing.
    for (const ClockBack back : {ClockBack::Lengthens, ClockBack::CostsNothing}) {
        const Countdown timer{60, 500};
        EXPECT_EQ(timer.At(-3100, back).At(530, back).seconds, back == ClockBack::Lengthens ? 30 : -3570);
    }
}

/// Each period waited gives one point, and the stamp moves on by as many periods: none pays twice, and the part of a
/// period already waited is not lost.
TEST_F(Energy, ComesBackOncePerPeriodWaitedAndItsStampMovesOnByAsMany) {
    constexpr double PERIOD = EnergyController::ENERGY_REPLENISH_TIME, PART = 60;
    Data().SetEnergy(0);
    const double stamp = UtcSeconds() - 2 * PERIOD - PART;
    Data().SetEnergyTimeStamp(stamp);
    Play("wait 3");
    EXPECT_EQ(Data().Energy(), 2) << "an hour at 0";
    EXPECT_EQ(Data().EnergyTimeStamp(), stamp + 2 * PERIOD);
    Play(fmt::format("clock +{}\nwait 2", PERIOD - PART - 3));
    EXPECT_EQ(Data().Energy(), 3) << "the rest of the third period";
}

using Timers = HomeTest;

/// Each timer in the save follows its own rule on a clock set back: the video cooldowns and the piggy bank's period
/// grow by as much, the truck's wait and the unlimited periods lose nothing. Each is asked through the code that the
/// game asks, while the home screen runs its own countdowns.
TEST_F(Timers, FollowTheirOwnRuleOnAClockSetBackAndForwardAgain) {
    struct Timer {
        const char* name;
        bool lengthens;
        std::function<void(int)> start;
        std::function<int()> left;
    };
    const Timer timers[] = {
        {"free-ruby video", true, [](int s) { RestartCooldown(VideoCooldown::FreeRubies, s); },
         [] { return SecondsLeftOf(VideoCooldown::FreeRubies); }},
        {"daily-offer video", true, [](int s) { RestartCooldown(VideoCooldown::DailyOffer, s); },
         [] { return SecondsLeftOf(VideoCooldown::DailyOffer); }},
        {"piggy bank", true,
         [](int s) {
             Data().SetPbTimeDuration(s);
             Data().SetPbTimeStamp(LocalSeconds());
         },
         [] { return piggy_bank::CatchUp(); }},
        {"ice-cream truck", false,
         [](int s) {
             Data().SetIceCreamDuration(s);
             Data().SetIceCreamTimeStamp(UtcSeconds());
         },
         [] { return truck::CatchUp(); }},
        {"unlimited energy", false,
         [](int s) {
             Data().SetUnlimitedEnergyDuration(s);
             Data().SetUnlimitedEnergyTimeStamp(UtcSeconds());
         },
         [] { return Data().UnlimitedEnergyDuration(); }},
        {"unlimited anti-overcook", false,
         [](int s) { Data().AddUnlimitedAntiOvercook(s == INT_MAX ? INT_MAX / 60 + 1 : s / 60); },
         [] { return Data().UnlimitedSecondsLeft(core::ItemType::Anti_OverCook); }},
    };
    struct Case {
        int start, back, forward;                  // a timer that lengthens
        int backCostingNothing, forwardAfterThat;  // one that costs nothing
    };
    constexpr int HOUR = 3600;
    const Case cases[] = {
        {600, 600 + HOUR, 600, 600, 0},
        {0, HOUR, 0, 0, 0},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX - HOUR},
    };
    for (const Timer& timer : timers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << timer.name << " from " << c.start);
            timer.start(c.start);
            Play("clock -3600\nwait 1.1");
            EXPECT_NEAR(timer.left(), timer.lengthens ? c.back : c.backCostingNothing, 2) << "an hour back";
            Play("clock +3600\nwait 1.1");
            EXPECT_NEAR(timer.left(), timer.lengthens ? c.forward : c.forwardAfterThat, 3) << "and forward again";
        }
    }
}

TEST_F(Truck, FillsOnlyToItsCap) {
    Play("set item.102000 18");
    truck::Claim();
    EXPECT_EQ(truck::Owned(), 20);
    EXPECT_EQ(truck::CurrentState(), truck::State::Waiting);

    Play("clock +14400\nset item.102000 25");
    EXPECT_EQ(truck::CurrentState(), truck::State::Full);
    truck::Claim();
    EXPECT_EQ(truck::Owned(), 25);
}

TEST_F(Truck, ChargesThePriceItShowsUpToTheTopLevel) {
    Play("tap ice_cream\ntap ice_cream_claim_tutorial\ntap ice_cream_upgrade_tutorial");
    for (int price = 150; price <= 400; price += 50) {
        Data().SetRuby(price - 1);
        ASSERT_FALSE(truck::Upgrade());
        Play(fmt::format("set ruby {0}\nexpect label {0}\ntap ice_cream_upgrade\ntap truck_continue\nexpect ruby 0",
                         price));
    }
    Play("expect label max\nexpect not visible ice_cream_upgrade\nset ruby 9000");
    EXPECT_NEAR(truck::CatchUp(), 9000, 2);
    EXPECT_FALSE(truck::Upgrade());
}

TEST_F(Truck, CallsThePlayerOnlyOnceItsIceCreamIsUnlocked) {
    const auto calls = [this] {
        int shown = 0;
        for (const char* button : {"ice_cream", "ice_cream_truck"}) {
            const auto alerts = driver.Named(button).at(0)->GetAllInChildren<engine::Image>();
            shown += int(std::ranges::count_if(alerts, [](const engine::Image* image) {
                return image->GetObject().name == "Alert" && image->GetObject().IsActive();
            }));
        }
        return shown;
    };
    Play("wait 0.5");
    ASSERT_EQ(truck::CurrentState(), truck::State::Ready);
    EXPECT_EQ(calls(), 2);

    // The configuration may open the ice cream later than the truck.
    auto& items = Data().itemsData.items;
    std::ranges::find(items, core::ItemType::IceCream, &core::ItemData::id)->unlock = "2_5";
    Play("wait 0.5");
    EXPECT_EQ(calls(), 0);
    Play("tap ice_cream\nexpect not visible ice_cream_panel");
}

TEST_F(Piggy, AFullOnePastItsTimeHidesUntilTheNextRunEmptiesIt) {
    auto& piggy = PiggyBankBtnController::Instance();
    Play("set pbRuby 120");
    EXPECT_TRUE(piggy.CanShowFullPiggyPanel());
    EXPECT_FALSE(piggy.CanShowFullPiggyPanel());

    Play("clock +86400");
    piggy.SetupData();
    Play("expect pbRuby 120\nexpect not visible piggy_bank");
    Play("restart\nhome\nexpect pbRuby 0\nexpect pref open_full_piggy 0\nexpect pbTimeDuration 86400");
}

// A bank that has been paid for stays full past its time until the payment has gone out.
TEST_F(Piggy, APaidBankIsNotEmptiedByTheEndOfItsTime) {
    Play("set pbRuby 120\nstore pays piggy1\nwait 0.5\nexpect pending 1\nclock +172800");
    Data().isFirstOpenPB = true;
    piggy_bank::UpdatePeriod();
    Play("expect pbRuby 120");
}

/// A clock set back can leave more than a day in the period; the panel counts it down in whole hours.
TEST_F(Piggy, ThePanelCountsDownAPeriodThatAClockSetBackMadeLongerThanADay) {
    Play("set pbRuby 60");
    PiggyBankBtnController::Instance().SetupData();
    Data().SetPbTimeDuration(82800);
    Data().SetPbTimeStamp(LocalSeconds());
    Play("tap piggy_bank\nwait 0.5\nexpect text 23:00:00\nclock -7200\nwait 1.1\nexpect text 24:59:5");
    Play("wait 10\nexpect text 24:59:4");
}

TEST_F(Piggy, SellsFromSixtyPercentAndStaysAtTheTopLevel) {
    Play("set pbLevel 6\nset pbRuby 2399");
    PiggyBankBtnController::Instance().SetupData();
    Play("tap piggy_bank\nwait 0.5\nexpect not tappable piggy_buy\nhome");
    Play("set pbRuby 2400\ntap piggy_bank\nbuy piggy_buy\ntap reward_claim\nexpect ruby 2400\nexpect pbLevel 6");
    EXPECT_EQ(StackDepth(), 0);
}

TEST_F(Piggy, APaymentThatArrivesWhileItCannotBeBoughtWaitsUntilItCan) {
    Play("set pbLevel 6\nset pbRuby 2399\nset ruby 0");
    PiggyBankBtnController::Instance().SetupData();
    Play(R"(tap piggy_bank
            wait 0.5
            expect not tappable piggy_buy
            store pays piggy1
            wait 0.5
            expect pending 1
            expect ruby 0
            expect pbRuby 2399
            home
            set pbRuby 2400
            tap piggy_bank
            until ruby 2400
            expect pending 0)");
}

}  // namespace
}  // namespace economy
