/*
 * Checks the help that a kitchen gives unasked: the hand that points an idle player to the next
 * step, and the sparkle on an upgraded machine.
 */
#include "level/hud/instruction_controller.h"
#include "level/level_test.h"

namespace level {
namespace {

class Hints : public LevelTest {
protected:
    /// After eight idle seconds.
    void ExpectHandOn(const char* name) {
        // The hand must be gone first, so each call also proves that the tap before it sent the
        // hand away.
        Play("expect not visible hint_hand\nwait 8.1\nexpect visible hint_hand");
        const engine::Vec2 hand = engine::Find<ui::Hand>()->GetObject().WorldPosition();
        EXPECT_LT(engine::Distance(hand, engine::FindObject(name)->WorldPosition()), 1) << name;
    }
};

TEST_F(Hints, TheHandLeadsFromTheHolderToTheServedDish) {
    // Four idle waits of 8.1 seconds take over 32, hence a patience of 90.
    Open(
        R"("waves":["2","1","1"],"foodSpawnPercents":["30001_100"],"customerWaitTime":[90],"limitType":[2],"limit":[1])");
    ExpectHandOn("toast_holder");
    driver.Tap("toast_holder");
    ExpectHandOn("toast_1");
    driver.Tap("toast_1");
    ExpectHandOn("strawberry_jam_holder");
    driver.Tap("strawberry_jam_holder");
    ExpectHandOn("toast_plate_1");
}

TEST_F(Hints, LaterRestaurantsHaveNoHand) {
    Play("progress 5_1");
    Open("", "5_2");
    Play("wait 15\nexpect not visible hint_hand");
}

TEST_F(Hints, AnUpgradeSparklesOnceOnItsLastMachine) {
    Open();
    // The list is filled after opening, and emptying it keeps the sparkle from repeating.
    core::Data().DataUpgrade().listUpgrade = {1500};
    Play("wait 5.1\nexpect log Effect created for last Machine in Type 1500");
    EXPECT_TRUE(core::Data().DataUpgrade().listUpgrade.empty());
}

}  // namespace
}  // namespace level
