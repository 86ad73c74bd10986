/*
 * Turns a wave string, a share string and a menu into orders and checks the dishes dealt. Each
 * wave entry is one customer, and each digit in it picks a menu group, counted from 1, for one
 * dish. The shares then decide how many orders a dish of the group gets.
 */
#include "level/customers/order_factory.h"

#include "support/fixtures.h"

namespace level {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int A = 1, B = 2, C = 3, LOCKED = 9;

class Orders : public support::EngineTest {};

// With "1_50" and ten customers, A gets 5 orders, and the 5 left over are split between B and C as
// 2 and 3, the last dish taking the remainder.
TEST_F(Orders, SharesFixHowManyOfEachDishAreDealt) {
    struct Case {
        const char* shares;
        int customers;
        std::map<int, int> dealt;
    };
    const Case cases[]{
        {"1_50", 10, {{A, 5}, {B, 2}, {C, 3}}},
        {"", 7, {{A, 2}, {B, 2}, {C, 3}}},
        {"1_70-2_30", 10, {{A, 7}, {B, 3}}},
        {"9_90-1_50", 10, {{A, 5}, {B, 2}, {C, 3}}},              // a locked dish takes no share
        {"1_50-1_90-2_lots-none", 10, {{A, 5}, {B, 2}, {C, 3}}},  // nor does a repeated or unreadable one
        {"1_150", 10, {{A, 10}}},                                 // a share beyond the whole takes every order
        {"2_2147483647", 10, {{B, 10}}},
        {"1_0", 10, {{B, 5}, {C, 5}}},
    };
    for (const auto& [shares, customers, expected] : cases) {
        std::string wave = "2";
        for (int i = 1; i < customers; ++i) wave += "_2";
        // Every customer orders from group 2, so LOCKED, alone in group 1, is never dealt.
        const OrderFactory factory(wave, shares, {{{LOCKED}, {A, B, C}}});
        std::map<int, int> dealt;
        for (const auto& order : factory.Orders()) ++dealt[order.at(0)];
        EXPECT_EQ(dealt, expected) << shares;
    }
}

TEST_F(Orders, SharesAboveAHundredStillServeEveryCustomer) {
    const OrderFactory factory("11_11_11_11_11", "1_80-2_40", {{{A, B, C}}});
    EXPECT_THAT(factory.Orders(), SizeIs(5));
    EXPECT_THAT(factory.Orders(), Each(ElementsAre(testing::Ne(C), testing::Ne(C))));
}

TEST_F(Orders, FaultyDigitsGetAnotherDishAndOnlyTutorialsDropCustomers) {
    const OrderFactory::Menu menu{{{A}, {B}}};
    // The digits 3 and 7 and the letter x name no group of this menu, so A is dealt in their
    // place; the fourth 2 is dropped.
    EXPECT_THAT(OrderFactory("12_3_7x_2222", "", menu).Orders(),
                ElementsAre(ElementsAre(A, B), ElementsAre(A), ElementsAre(A, A), ElementsAre(B, B, B)));
    EXPECT_THAT(OrderFactory("1_2_1_1", "", menu, 2).Orders(), ElementsAre(ElementsAre(A), ElementsAre(B)));
}

}  // namespace
}  // namespace level
