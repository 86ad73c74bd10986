/*
 * Checks how the upgrade tabs point the player to an upgrade within reach, and how rubies pay for
 * missing gold. Each test starts without gold or rubies, so nothing can be bought until its script
 * sets an amount. The pointing tests ask the tab controllers directly, while the top-up test goes
 * through the panels and reads the balances and the machine level afterwards.
 */
#include "core/data/data_controller.h"
#include "economy/upgrades/ingredient_upgrade_controller.h"
#include "economy/upgrades/machine_upgrade_controller.h"
#include "support/fixtures.h"
#include "ui/pointing.h"

namespace economy {
namespace {

using engine::Vec2;

class Upgrades : public support::AppTest {
protected:
    void SetUp() override { Play("progress 2_4\nhome\nset gold 0\nset ruby 0"); }
    static std::size_t Hands() { return engine::FindAll<ui::Hand>().size(); }
};

TEST_F(Upgrades, TheButtonIsPointedOutOnlyWhenGoldAndRubiesReachAnUpgrade) {
    Play("open 2\ntap tab_ingredients\nwait 1");
    const auto& ingredients = *engine::Find<IngredientUpgradeController>();
    // A zero vector is the answer for no button to point at.
    EXPECT_EQ(ingredients.GetIngredientUpgradeBtn(), Vec2{});
    Play("set ruby 100");
    EXPECT_EQ(ingredients.GetIngredientUpgradeBtn(), ingredients.UpgradeBtn().WorldPosition());

    Play("tap tab_machines\nwait 1");
    const auto& machines = *engine::Find<MachineUpgradeController>();
    // The 100 rubies set for the ingredients are still there, so the machine button is within
    // reach at once.
    EXPECT_EQ(machines.GetMachineUpgradeBtn(), machines.UpgradeBtn().WorldPosition());
    Play("set ruby 0");
    EXPECT_EQ(machines.GetMachineUpgradeBtn(), Vec2{});
}

TEST_F(Upgrades, TheHelpingHandLeadsFromAMachineToTheButtonAndGoesAtATap) {
    Play("open 2\ntap tab_machines\nwait 1");
    auto& tab = *engine::Find<MachineUpgradeController>();
    tab.ShowUpgradeHelper();
    EXPECT_EQ(Hands(), 0) << "nothing is within reach";

    Play("set ruby 100");
    tab.ShowUpgradeHelper();
    EXPECT_EQ(Hands(), 1);
    const std::string select = fmt::format("tap upgrade_{}\nwait 0.5", tab.Buttons().front()->item.id);
    // The first tap on the machine keeps one hand on the screen; the same tap again, though not on
    // the upgrade button, removes it.
    Play(select);
    EXPECT_EQ(Hands(), 1);
    Play(select);
    EXPECT_EQ(Hands(), 0);
}

// The juicer's top level costs 215: the rubies pay the gold that is short, twenty to a ruby, and never less than one.
TEST_F(Upgrades, TheRubyTopUpCostsARubyForEachTwentyGoldShortAndAtLeastOne) {
    // Part of a twenty is not charged: 156 gold is 59 short and costs 2 rubies, while 196 is only
    // 19 short and still costs 1.
    const struct { int gold, rubies; } cases[]{{200, 1}, {196, 1}, {175, 2}, {156, 2}, {35, 9}};
    for (const auto& [gold, rubies] : cases) {
        const std::string price = fmt::format("{} gold short, a price of {}", 215 - gold, rubies);
        // The level is set back to 2 each time because the round before left it at 3.
        Play(fmt::format("set machine.1540 2\nset gold {}\nset ruby {}\nopen 1\ntap tab_machines", gold, rubies - 1));
        Play("tap upgrade_1540\nwait 0.2\ntap upgrade\nuntil visible top_up_panel\ntap top_up_pay\nwait 0.5");
        EXPECT_TRUE(driver.IsVisible("shop_panel")) << price << ", so one fewer leads to the shop";
        EXPECT_EQ(core::Data().Ruby(), rubies - 1) << price;
        EXPECT_EQ(core::Data().GetMachineLevel(1540), 2) << price;

        // Gold bought in the shop meanwhile is not spent on the upgrade.
        Play(fmt::format("back\nwait 0.5\nset ruby {}\nset gold {}\ntap top_up_pay\nwait 0.5", rubies, gold + 50));
        EXPECT_EQ(core::Data().Ruby(), 0) << price;
        // The upgrade takes only the gold held when the panel opened: with 35 then and 85 now, 9
        // rubies pay the rest and 50 gold stay.
        EXPECT_EQ(core::Data().Gold(), 50) << price;
        EXPECT_EQ(core::Data().GetMachineLevel(1540), 3) << price;
        Play("home");
    }
}

}  // namespace
}  // namespace economy
