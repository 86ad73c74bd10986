/*
 * Lays out the window that sells the gold pass: a stage with the ticket and the mascot, a column
 * of perks, and the buy button. PerksOf first reads the paid side of the track to decide which
 * perks to list, and the column is then spaced by their number. Nothing is connected here; the
 * close and buy buttons go back to the caller for that.
 */
#include "passes/gold/gold_pass_view.h"

#include "core/item_type.h"
#include "events/reward_names.h"

namespace passes {

using namespace engine;

namespace {

struct Perk {
    std::string picture;
    Caption text;
};

/// Only what the configured track really pays is promised.
std::vector<Perk> PerksOf(const Pass& pass) {
    const PassRecord& record = pass.Record();
    // Looks through the paid items of the levels, without the chest, which has its own line below.
    // ItemsOf cuts the list to one item above level 0, so a cap configured as the second item of
    // level 5 is not promised.
    const auto pays = [&](int id) {
        for (int level = 0; level < LEVELS; ++level) {
            for (const core::Item& item : pass.ItemsOf(Side::Paid, level)) {
                if (record.rewardNames.SetReward(item.typeReward) == id) return true;
            }
        }
        return false;
    };
    std::vector<Perk> perks{{"icons/gift", "pass_perk_rewards"_tr.With(LEVELS)}};
    if (const int cap = core::RewardId::EnergyCap; pays(cap))
        perks.push_back({economy::RewardPicture(cap), "pass_perk_energy"_tr.With(core::RAISED_MAX_ENERGY)});
    if (const int skin = record.rewardNames.customerSkin; pays(skin))
        perks.push_back({economy::RewardPicture(skin), "pass_perk_customer"_tr});
    perks.push_back({record.Picture("chest"), "pass_perk_chest"_tr});
    return perks;
}

}  // namespace

GoldPassView BuildGoldPassView(Object& root, const Pass& pass) {
    const PassRecord& record = pass.Record();
    const ui::WindowParts window =
        ui::Window(root, "pass_gold"_tr, {1240, 840}, {.ribbon = record.look.tone, .frame = ui::Tone::Gold});

    Object& stage = ui::Card(window.body, {-340, 38}, {440, 536}, ui::Solid(record.look.tone, 36));
    ui::Rays(stage, {0, 90}, 430);
    ui::Animate(ui::Picture(stage, record.Picture("gold_ticket"), {0, 150}, {300, 215}).GetObject(), "Bob");
    // The first act of the record's mascot cycle poses here, so the cycle must not be empty.
    ui::Figure(stage, fmt::format("passes/{}", record.name), record.look.mascotCycle.front().clip, {0, -254}, 0.86f);
    ui::Sparkles(stage, {0, 120}, {380, 240});

    const std::vector<Perk> perks = PerksOf(pass);
    for (int i = 0; i < std::ssize(perks); ++i) {
        // The row offset is taken from the height, which turns the row into a column of two to
        // four cards.
        Object& line = ui::Card(window.body, {232, 38 - ui::RowX(i, int(perks.size()), 137)}, {660, 125});
        ui::Icon(line, perks[i].picture, {-258, 0}, 104);
        ui::Label(line, perks[i].text, {62, 0}, {504, 112}, ui::Body(36, ui::INK, Align::Left));
    }
    return {window.close, services::BuyButton(window.body, fmt::format("buy_{}", record.name), record.goldPassProduct,
                                              {0, -308}, {420, 112})};
}

}  // namespace passes
