/*
 * Builds the widgets of the older achievement panel and of its rows, and hands back references
 * that the panel and row components fill with data.
 */
#include "guidance/tasks/legacy/achivement_views.h"

#include "engine/scroll_view.h"

namespace guidance {

using namespace engine;

AchivementPanelView BuildAchivementPanelView(Object& root) {
    const ui::WindowParts window =
        ui::Window(root, "task_tab_achievements"_tr, {1340, 900}, {.ribbon = ui::Tone::Purple});
    return {ui::List(window.body, "medal_list", Axis::Vertical, {0, -24}, {TASK_ROW_WIDTH + 20, 764}), window.close};
}

AchivementRowView BuildAchivementRowView(ScrollView& list, int number) {
    Object& row = ui::Card(list.Content(), {}, {TASK_ROW_WIDTH, 140}).Named(std::to_string(number));
    // Both buttons share one place and size, so the row has to choose which to show. The stem
    // keeps their names apart, as in "medal_claim_3" and "medal_waiting_3".
    const auto addClaim = [&](const char* stem) -> Button& {
        return ui::TextButton(row, fmt::format("{}_{}", stem, number), "common_claim"_tr, {500, 0}, ui::Tone::Green,
                              {184, 88});
    };
    AchivementRowView view{.root = row,
                           .rank = AddRank(row, {-538, 0}),
                           .lines = AddGoalLines(row, -460, 480, 240),
                           .txtRuby = AddPrize(row, "icons/ruby", {340, 2}),
                           .BtnClaim = addClaim("medal_claim"),
                           .BtnClaimDisable = addClaim("medal_waiting")};
    view.BtnClaimDisable->SetInteractable(false);
    return view;
}

// Clamping keeps a count outside the range on an existing step: -1 gives "goals/medal_0", and a
// count above TIERS gives the last medal.
std::string MedalPicture(int tiersClaimed) {
    return fmt::format("goals/medal_{}", std::clamp(tiersClaimed, 0, core::TaskAndAchievementProgressData::TIERS));
}

}  // namespace guidance
