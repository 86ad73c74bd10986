#pragma once

#include "passes/pass_record.h"
#include "ui/kit.h"

namespace passes {

struct TrackView {
    engine::Ref<engine::Button> close, go, openInfo, closeInfo, btnOpenGoldPassPanel;
    engine::Ref<engine::Text> countDownText, txtLevelReward, txtOpenedGoldPassPanel;
    engine::Ref<engine::Object> levelHolder, imgLevelRewardZero;
    engine::Ref<ui::ProgressBar> progress;
    engine::Ref<engine::ScrollView> strip;
    engine::Ref<engine::Rig> skeCharacter;
    engine::Ref<ui::Panel> infoLayer;

    void ShowLevel(int level) const;
    void ScrollTo(int level) const;
};

TrackView BuildTrackView(engine::Object& root, const PassRecord& record);
/// The empty place of a row on the strip.
engine::Object& AddRowCell(const TrackView& view, int level);
/// Where the strip stands for a player on that level: the last row reached is at its left edge.
float StripOffset(int level);

}  // namespace passes
