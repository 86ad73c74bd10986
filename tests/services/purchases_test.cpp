#include "core/data/data_controller.h"
#include "platform/files.h"
#include "platform/local/local_store.h"
#include "services/purchases/cooking_iap_button.h"
#include "services/purchases/pack.h"
#include "services/purchases/purchase_listener.h"
#include "support/game_test.h"

namespace services {
namespace {

using core::Data;

class Purchases : public support::GameTest {
protected:
    explicit Purchases(playtest::Options options = {}) : GameTest(std::move(options)) {}

    /// A button whose handler counts its deliveries.
    CookingIAPButton& Sell(const std::string& name, const std::string& sku, float x = 0) {
        auto& button = BuyButton(ui::MakeCanvas("Canvas", engine::layer::HUD), name, product::Id(sku), {x, -460});
        button.onPurchaseComplete.Connect(button, [this, name] { deliveries.push_back(name); });
        return button;
    }

    std::vector<std::string> deliveries;
};

using testing::ElementsAre;
using testing::IsEmpty;

class AbsurdPrices : public Purchases {
protected:
    AbsurdPrices() : Purchases({.fixtures = {"absurd_prices"}}) {}
};

TEST_F(AbsurdPrices, APriceBeyondAnyStoreIsShownAndCountedAsTheLargestThatFits) {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    Sell("dear", "ruby4");
    Play(R"(expect label $1000000000.00
            buy dear
            expect sent attribution 1 af_purchase "700000000")");
    EXPECT_EQ(Data().UserIapValue(), LARGEST);
    Play("buy dear\nkill");
    Enter();
    EXPECT_EQ(Data().UserIapValue(), LARGEST) << "the spend stops at the largest that it can hold";
}

TEST_F(Purchases, TheRemoteCatalogueReplacesTheBuiltInOneWhole) {
    SetRemote("iap_packs",
              R"({"packs":[{"id":"a","price":2,"itemIds":[7,8],"itemAmounts":[1]},{"id":"a","price":3}]})");
    EXPECT_EQ(IAPPackHelper::GetPackPrice("a"), 2);
    EXPECT_EQ(IAPPackHelper::GetPackItemIds("a"), (std::vector{7, 8}));
    EXPECT_EQ(IAPPackHelper::Current().PackOrEmpty("a").Items().size(), 1);
    for (const char* unknown : {"A", "a ", product::STARTER_PACK}) {
        EXPECT_EQ(IAPPackHelper::GetPackLifeTime(unknown), 0);
        EXPECT_FALSE(IAPPackHelper::GetPackItemAmounts(unknown));
    }

    driver.AllowError("The pack catalogue is not valid");
    SetRemote("iap_packs", "{\"packs\":7");
    EXPECT_EQ(IAPPackHelper::GetPackPrice(product::STARTER_PACK), 0);
    EXPECT_GT(IAPPackHelper::BuiltIn().GetPackPrice(product::STARTER_PACK), 0);
}

TEST_F(Purchases, TheTappedButtonAloneGetsItBeforeItIsRecordedAndSaved) {
    Sell("first", "ruby4", -300);
    auto& second = Sell("second", "ruby4", 300);
    second.onPurchaseComplete.Connect(second, [] {
        EXPECT_EQ(Data().idIAP, "com.griddlerush.ruby4");
        EXPECT_EQ(Data().UserIapValue(), 0);
    });
    Play("expect label $9.99\nbuy second");
    EXPECT_THAT(deliveries, ElementsAre("second"));
    Play(R"(expect sent attribution 1 af_purchase "6.993" newcom.griddlerush.ruby4 USD
            offline
            buy first
            expect sent analytics 1 first_inapp
            expect sent publisher 1 purchase "second"
            expect sent publisher 0 purchase "first"
            kill)");
    Enter();
    EXPECT_FLOAT_EQ(Data().UserIapValue(), 19.98f);
    Play("expect RemoveAds 1\nexpect pending 0");
}

TEST_F(Purchases, AProductWithNoCataloguePriceAdoptsTheOldSpend) {
    SetRemote("iap_packs", R"({"packs":[]})");
    Sell("buy", "ruby1");
    Play("pref user_iap_value 3.5\nbuy buy");
    EXPECT_FLOAT_EQ(Data().UserIapValue(), 3.5f);
}

TEST_F(Purchases, AFailureSaysWhyGrantsNothingAndClosesOnADoubleTap) {
    Sell("buy", "ruby1", -300);
    Sell("unknown", "nothing", 300);
    const std::pair<const char*, const char*> cases[] = {
        {"tap buy\ntap store_cancel", "Purchase cancelled"},
        {"tap buy\nwait 0.3\nback", "Purchase cancelled"},
        {"tap unknown", "not on sale"},
        {"setting stand_in_store declines\nbuy buy", "Payment declined"},
        {"setting stand_in_store closed\ntap buy", "not available"},
    };
    for (const auto& [steps, reason] : cases) {
        Play(fmt::format("{}\nuntil label Failed\nexpect text {}", steps, reason));
        Play("wait 0.5\ntap -300 -460\nwait 0.5\nexpect label Failed\ntap -300 -460\ntap -300 -460\nwait 0.1");
        Play("expect not visible transaction_status");
    }
    EXPECT_THAT(deliveries, IsEmpty());
    Play("expect userIapValue 0\nexpect RemoveAds 0\nexpect pending 0");
}

TEST_F(Purchases, APaymentWhoseButtonIsGoneWaitsForTheNextOneEvenAfterAKill) {
    auto& button = Sell("buy", "goldpass");
    Play("setting stand_in_store slow\ntap buy\ntap store_buy\nexpect label Processing");
    button.GetObject().Destroy();
    Play("until not visible transaction_status\nexpect pending 1\nkill");
    Enter();
    Play("wait 2\nexpect pending 1");
    EXPECT_THAT(deliveries, IsEmpty());

    Sell("later", "goldpass");
    Sell("another", "goldpass");
    Play("wait 0.1\nexpect pending 0\nexpect userIapValue > 0");
    EXPECT_THAT(deliveries, ElementsAre("later"));
}

TEST_F(Purchases, PaymentsDuringLoadingAreGrantedSilentlyFromTheBuiltInCatalogue) {
    Play("set ruby 0\nset gold 0\nkill\nstore pays bundle1\nstore pays bundle1\nwait 0.5\nkill\nstore pays vip");
    Enter();
    SetRemote("iap_packs", R"({"packs":[{"id":"com.griddlerush.bundle1","rubyAmount":1}]})");
    Play("wait 1.5\nexpect pending 1\nkill");
    Enter();
    Play(
        "wait 1.5\nexpect ruby 200\nexpect gold 2000\nexpect item.110000 4\nexpect userIapValue 0\nexpect RemoveAds 0");
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
}

TEST_F(Purchases, APaymentThatAButtonTookWhileTheGameLoadedIsNotGrantedAgainByTheLoading) {
    Play("set ruby 0\nkill\nstore pays ruby2");
    Enter();
    ASSERT_TRUE(deliveries.empty());
    Sell("buy", "ruby2");
    Play("wait 1.5\nexpect pending 0\nexpect ruby 0");
    EXPECT_THAT(deliveries, ElementsAre("buy"));
}

TEST_F(Purchases, APaymentWhoseConfirmationWasLostIsNotGrantedTwice) {
    Play("set ruby 0\nwait 1.5\nstore pays ruby2\nwait 0.1");
    const std::string unconfirmed = *driver.Files().Read("store/pending.json");
    Sell("buy", "ruby2");
    Play("wait 0.5");
    ASSERT_EQ(deliveries.size(), 1);

    driver.Files().Write("store/pending.json", unconfirmed);
    driver.Kill();
    Enter();
    Play("wait 1.5\nexpect ruby 0\nexpect pending 0\nrestart\nwait 1\nexpect pref iap_granted_test-1 0");
}

TEST_F(Purchases, GoodsThatCannotBeSavedStayOwedByTheStore) {
    const auto obstacle = driver.Files().Root() / "data.dat.writing";
    Play("set ruby 0\nwait 1.5\nallow error Cannot write");
    create_directory(obstacle);
    Sell("buy", "ruby2");
    Play("buy buy\nexpect pending 1");
    Sell("another", "ruby2");
    Play("wait 0.1\nexpect pending 1\nkill");
    EXPECT_THAT(deliveries, ElementsAre("buy"));

    remove(obstacle);
    Enter();
    Play("wait 1.5\nexpect ruby > 0\nexpect pending 0");
}

/// A payment for something with no goods in the catalogue, which its own button hands over.
struct Untaken {
    const char* name;
    const char* setUp;
    const char* sku;
    /// What becomes of it at the next start: settled by what it gives, or by a line saying that it gives nothing new or
    /// nothing at all, or left for its button.
    enum End { Given, NothingNew, Nothing, Waits } end;
    /// Holds after the start, and after another.
    const char* after;
};

const Untaken UNTAKEN[] = {
    {"RemoveAdsAfterAnotherPurchase", "set RemoveAds 1", "removeads", Untaken::NothingNew, "expect RemoveAds 1"},
    {"RemoveAdsWhileTheAdsAreOn", "", "removeads", Untaken::Waits, "expect RemoveAds 0"},
    {"ASecondVip",
     "clock 2026-06-15T10:00:00\npref last_vip_login 20260615\npref days_passed_vip 1\npref daily_vip_reward_status_1 "
     "1",
     "vip", Untaken::Waits, "expect pref days_passed_vip 1\nexpect pref daily_vip_reward_status_2 0"},
    {"AVipWithNoCalendarRunning", "", "vip", Untaken::Waits, "expect pref days_passed_vip 0"},
    {"ASecondGoldPass", "pref ep_BuyPack 1", "goldpass", Untaken::NothingNew, "expect pref ep_BuyPack 1"},
    {"AGoldPassWhileItsPassRuns", "", "goldpass", Untaken::Waits, "expect pref ep_BuyPack 0"},
    {"ADecemberPassAfterItsWindowNeverJoined", "clock 2027-02-01T10:00:00", "goldpassdecember", Untaken::Given,
     "expect pref cn_BuyPack 1"},
    {"ADecemberPassAfterItsWindowAndTheRunOfIt",
     "clock 2027-02-01T10:00:00\npref HasShowChristmasNight 1\npref cn_done_event 1", "goldpassdecember",
     Untaken::NothingNew, "expect pref cn_BuyPack 0"},
    {"ADecemberPassAfterItsWindowAndAfterThePlayersRun",
     "clock 2027-02-01T10:00:00\npref HasShowChristmasNight 1\npref cn_hash 854186400.0", "goldpassdecember",
     Untaken::NothingNew, "expect pref cn_BuyPack 0"},
    {"ADecemberPassAfterItsWindowWhileThePlayersRunLasts",
     "clock 2027-02-01T10:00:00\npref HasShowChristmasNight 1\npref cn_hash 855568800.0", "goldpassdecember",
     Untaken::Waits, "expect pref cn_BuyPack 0"},
    {"AGoldPassWhileItsPassIsSwitchedOffForAPlayerWhoJoinedIt",
     "remote event_pass_data {\"active\":false}\npref HasShowEventPass 1", "goldpass", Untaken::Given,
     "expect pref ep_BuyPack 1"},
    {"AStruckOutPrice", "", "starterpack90old", Untaken::Nothing, "expect ruby 0\nexpect userIapValue 0"},
    {"APiggyBankWhileThePiggyIsOn",
     "clock 2026-06-15T10:00:00\nset pbRuby 120\nset pbTimeDuration 86400\nset pbTimeStamp 834832800", "piggy1",
     Untaken::Waits, "expect pbRuby 120"},
    {"APiggyBankPastItsTime", "set ruby 0\nset pbRuby 120", "piggy1", Untaken::Given,
     "expect ruby 120\nexpect pbRuby 0"},
    {"APiggyBankThatTheConfigurationSwitchedOff",
     "remote piggy_bank {\"piggybank\":{\"piggyactive\":false,\"chapter\":1,\"level\":7}}\nset ruby 0\nset pbRuby 120",
     "piggy1", Untaken::Given, "expect ruby 120\nexpect pbRuby 0"},
    {"AWheelWhileItsWindowIsOpen", "progress 1_10", "luckyspin", Untaken::Waits, ""},
    {"AWheelWhoseWindowHasClosed",
     "remote lucky_spin {\"active\":true,\"timeStart\":\"2020/01/01\",\"timeEnd\":\"2021/01/01\",\"chapter\":1,"
     "\"level\":7}\nprogress 1_10",
     "luckyspin", Untaken::Given, "expect log The bought spin lands on"},
    {"DiceWhileTheirEventIsOpen",
     "clock 2026-06-15T10:00:00\nprogress 2_5\njoin event dice\npref FirstTimeStartDiceEvent 834832800",
     "dice", Untaken::Given, "expect pref DiceEventNumberIAPDice 5"},
    {"DiceBetweenTheirRuns", "progress 2_5", "dice", Untaken::Waits, "expect pref DiceEventNumberIAPDice 0"},
    {"DiceWhoseEventTheConfigurationSwitchedOff", "remote dice_event_data {\"active\":false}\nprogress 2_5", "dice",
     Untaken::Given, "expect pref DiceEventNumberIAPDice 5"},
};

class UntakenPayments : public Purchases, public testing::WithParamInterface<Untaken> {};

/// None waits for ever: at the start, a payment that no button will take any more is settled, once, and the store
/// then does not sell again what is owned and not consumed.
TEST_P(UntakenPayments, AreSettledAtTheStartUnlessAButtonMayYetTakeThem) {
    const Untaken& payment = GetParam();
    Play(fmt::format("{}\nwait 1.5\nstore pays {}\nwait 0.5\nexpect pending 1\nkill", payment.setUp, payment.sku));
    for (int start = 0; start < 2; ++start) {
        Enter();
        Play(fmt::format("wait 1.5\nexpect pending {}\n{}", payment.end == Untaken::Waits ? 1 : 0, payment.after));
        EXPECT_EQ(driver.HasLogged("is delivered at the start"), payment.end == Untaken::Given);
        EXPECT_EQ(driver.HasLogged("gives nothing that the player lacks"), payment.end == Untaken::NothingNew);
        EXPECT_EQ(driver.HasLogged("buys nothing, since no offer sells it"), payment.end == Untaken::Nothing);
        driver.Restart();
    }
    const UntakenRule* rule = PurchaseListener::Instance().UntakenRuleOf(product::Id(payment.sku));
    if (payment.end == Untaken::Waits || payment.end == Untaken::Nothing || rule->consume) return;
    Enter();
    Play(fmt::format("wait 1.5\nstore pays {}\nwait 0.5\nexpect pending 0\nexpect label Failed", payment.sku));
}

INSTANTIATE_TEST_SUITE_P(, UntakenPayments, testing::ValuesIn(UNTAKEN),
                         [](const auto& info) { return std::string(info.param.name); });

/// A payment that arrives with no button of its product showing waits, through a restart, for the next one.
class WaitingPayment : public support::AppTest {};

TEST_F(WaitingPayment, GoesToTheNextButtonOfItsProduct) {
    const struct {
        const char *sku, *setUp, *toTheButton, *given;
    } payments[] = {
        {"dice", "progress 2_5", "join event dice\nhome\ntap dice_event", "expect pref DiceEventNumberIAPDice 5"},
        {"luckyspin", "progress 1_10\npref HasShowLuckySpin 1", "tap lucky_spin", "until visible reward_claim"},
    };
    for (const auto& payment : payments) {
        SCOPED_TRACE(payment.sku);
        Play(fmt::format("{}\nhome\nstore pays {}\nwait 0.5\nexpect pending 1", payment.setUp, payment.sku));
        Play("kill\nhome\nwait 1.5\nexpect pending 1");
        Play(fmt::format("{}\nwait 0.5\nexpect pending 0\n{}", payment.toTheButton, payment.given));
    }
}

TEST_F(WaitingPayment, ForThePiggyBankGivesTheBankThatWasPaidForThoughItsTimeRunsOutBeforeTheNextStart) {
    Play("progress 1_8\nset ruby 0\nhome\nset pbRuby 120\nstore pays piggy1\nwait 0.5\nexpect pending 1\nkill");
    Play("clock +172800\nhome\nwait 1.5\nexpect pending 0\nexpect ruby 120\nexpect pbRuby 0");
}

/// Whatever the store sells, a payment for it ends: the catalogue's goods are handed over at the start, or the feature
/// that sells it has a rule, which settles it there or says that a button of it may yet take it.
TEST_F(Purchases, EveryProductThatTheStoreSellsHasAnEnd) {
    const std::vector<platform::StoreProduct> products = engine::Use<platform::LocalStore>().Products();
    ASSERT_GT(products.size(), 1);
    Play("kill");
    for (const platform::StoreProduct& product : products) engine::Use<platform::LocalStore>().Pay(product.id);
    Enter();
    Play("wait 1.5");
    const auto pending = platform::GetStore().Pending();
    for (const platform::StoreProduct& product : products) {
        const auto payment = std::ranges::find(pending, product.id, &platform::StorePurchase::productId);
        if (payment != pending.end()) {
            EXPECT_TRUE(PurchaseListener::Instance().UntakenRuleOf(product.id))
                << product.id << " waits in the store, and nothing of the game will ever take it";
        } else if (!IAPPackHelper::BuiltIn().PackOrEmpty(product.id).HasGoods()) {
            EXPECT_TRUE(driver.HasLogged(product.id + ", which no button takes any more") ||
                        driver.HasLogged(product.id + " gives nothing") ||
                        driver.HasLogged(product.id + " buys nothing"))
                << product.id << " was settled without a word";
        }
    }
}

/// With both copies of the save lost, the store still knows what the player owns: a tap on it gives it back, once,
/// and charges nothing.
class Owned : public support::AppTest {};

TEST_F(Owned, WhatTheStoreSaysIsOwnedIsGivenBackForNothing) {
    Play("progress 1_5\nhome\ntap ruby_counter\nbuy buy_remove_ads\nexpect RemoveAds 1\nexpect userIapValue > 0");
    driver.Shutdown();
    const std::string save = core::DataController::FILE_NAME;
    for (const std::string& copy : {save, save + ".bak"})
        ASSERT_TRUE(std::filesystem::remove(driver.Files().Root() / copy));
    driver.AllowError("has no sound copy left");
    driver.Launch();
    Play("progress 1_5\nhome\nexpect RemoveAds 0\nexpect userIapValue 0\ntap ruby_counter\ntap buy_remove_ads");
    Play("expect not visible store_sheet\nwait 1\nexpect not label Failed\nexpect visible ads_removed");
    Play("expect RemoveAds 1\nexpect userIapValue 0\nexpect pending 0\nexpect not visible remove_ads");
    EXPECT_TRUE(driver.HasLogged("owns com.griddlerush.removeads already"));
    Play("kill\nhome\nexpect RemoveAds 1\nexpect userIapValue 0");
}

TEST_F(Purchases, RestoringIsNotSupportedHereButItsAnswerRemovesTheAds) {
    auto& control = ui::TextButton(ui::MakeCanvas("Canvas", engine::layer::HUD), "restore", "Restore", {});
    auto& restore = control.GetObject().Add<CookingIAPButton>("", "", IAPButtonType::Restore);
    Play("tap restore\nexpect log restore button is not supported\nexpect not visible transaction_status");
    restore.OnTransactionsRestored(false, "");
    Play("expect RemoveAds 0");
    restore.OnTransactionsRestored(true, "");
    Play("expect RemoveAds 1");
}

}  // namespace
}  // namespace services
