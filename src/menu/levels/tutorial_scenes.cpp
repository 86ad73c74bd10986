/*
 * Picks the scene in which a level is played: a lesson's own scene when its tutorial is due,
 * otherwise the restaurant's ordinary one. Asking is not free of effects, because it begins the
 * tutorial and may hand out puddings. It is therefore meant for the moment a level really starts,
 * and the caller has to save afterwards.
 */
#include "menu/levels/tutorial_scenes.h"

#include <algorithm>

#include "core/item_type.h"
#include "menu/progress.h"
#include "services/analytics/resource_log.h"

namespace menu {
namespace {

constexpr core::LevelId PUDDING_LESSON{1, 13};
constexpr int FREE_PUDDINGS = 3;

// Each row ties a level to its tutorial id and scene. The search stops at the first match, so a
// second row for the same level would never be used.
constexpr TutorialScene TUTORIAL_SCENES[]{
    {{1, 2}, 1122333, "Restaurant19_5"},
    {{1, 8}, 111118, "Restaurant19_2"},
    {{1, 10}, 1111110, "Restaurant19_3"},
    {{1, 13}, 1111113, "Restaurant19_4"},
    {{2, 1}, 111121, "Restaurant16_1"},
    {{2, 5}, 111125, "Restaurant16_2"},
    {{3, 1}, 111131, "Restaurant17_1"},
    {{3, 16}, 1111316, "Restaurant17_2"},
    {{4, 1}, 111141, "Restaurant18_1"},
    {{4, 21}, 1111421, "Restaurant18_2"},
    {{5, 1}, 111151, "Restaurant7_1"},
    {{5, 5}, 111155, "Restaurant7_2"},
    {{5, 15}, 1111515, "Restaurant7_3"},
    {{6, 1}, 111161, "Restaurant8_1"},
    {{6, 5}, 111165, "Restaurant8_2"},
    {{6, 15}, 1111615, "Restaurant8_4"},
    {{7, 1}, 111171, "Restaurant9_1"},
    {{7, 8}, 111178, "Restaurant9_2"},
    {{7, 30}, 1111730, "Restaurant9_3"},
    {{8, 1}, 111181, "Restaurant10_1"},
    {{8, 5}, 111185, "Restaurant10_2"},
    {{9, 1}, 111191, "Restaurant2_1"},
    {{9, 3}, 111193, "Restaurant2_2"},
    {{10, 1}, 1111101, "Restaurant3_1"},
    {{10, 5}, 1111105, "Restaurant3_2"},
    {{10, 11}, 11111011, "Restaurant3_3"},
    {{11, 1}, 1111111, "Restaurant4_1"},
    // Not 1111113 after the pattern: that one belongs to 1-13, which every player wins first.
    {{11, 3}, 11111103, "Restaurant4_2"},
    {{12, 1}, 1111121, "Restaurant5_1"},
    {{12, 8}, 1111128, "Restaurant5_2"},
    {{13, 1}, 1111131, "Restaurant6_1"},
    {{14, 1}, 1111141, "Restaurant11_1"},
    {{14, 3}, 1111143, "Restaurant11_2"},
    {{15, 1}, 1111151, "Restaurant12_1"},
    {{15, 5}, 1111155, "Restaurant12_2"},
    {{15, 18}, 11111518, "Restaurant12_3"},
    {{16, 1}, 1111161, "Restaurant13_1"},
    {{17, 1}, 1111171, "Restaurant14_1"},
};

/// False, giving nothing, when the shop's free puddings were taken already.
bool GrantFreePuddings() {
    auto& data = core::Data();
    // The claim is shared with the shop: puddings taken there are not given again here, and those
    // given here use up the shop's offer.
    if (data.HasClaimFree(core::ItemType::Pudding)) return false;
    services::LogItemFlow(services::FlowType::Source, "level_selector", core::ItemType::Pudding, FREE_PUDDINGS);
    data.AddItem(core::ItemType::Pudding, FREE_PUDDINGS);
    data.ClaimFree(core::ItemType::Pudding);
    return true;
}

}  // namespace

std::span<const TutorialScene> TutorialScenes() {
    // The table lasts as long as the program, so the span stays valid for its holder.
    return TUTORIAL_SCENES;
}

std::string TakeSceneFor(core::LevelId level) {
    const auto* lesson = std::ranges::find(TUTORIAL_SCENES, level, &TutorialScene::level);
    // The order matters. BeginTutorial is called only for a level in the table, and the puddings
    // are granted only for level 1-13 once its tutorial has begun. If they were claimed before,
    // that level is played in the ordinary scene.
    const bool isDue = lesson != std::end(TUTORIAL_SCENES) && BeginTutorial(lesson->id) &&
                       (level != PUDDING_LESSON || GrantFreePuddings());
    // The scene is looked up before it is returned, so a lesson whose scene does not exist still
    // leads to a playable kitchen.
    if (isDue && engine::GetScenes().Exists(lesson->scene)) return lesson->scene;
    return core::Data().GetGamePlayScene(level.chapter);
}

}  // namespace menu
