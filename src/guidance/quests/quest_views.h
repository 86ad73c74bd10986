/*
 * Holds the references that the quest builders return, so that controllers can fill and switch
 * parts without searching the object tree for them.
 */
#pragma once

#include "guidance/goal_parts.h"

namespace guidance {

struct QuestButtonView {
    engine::Ref<engine::Button> questBtn;
    engine::Ref<engine::Object> newQuestNoti, questCompletedNoti;
};

struct QuestRowView {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Image> icon;
    GoalLines lines;
    engine::Ref<engine::Text> rewardText;
    // Exactly one of these shows.
    engine::Ref<engine::Button> claimBtn, adsRefreshBtn, rubyRefreshBtn;
    engine::Ref<engine::Object> tickIcon;
};

struct QuestPanelView {
    // The tick shares its place in the footer with guideText and claimBtn, and UpdatePanelDisplay
    // shows one of the three.
    engine::Ref<engine::Object> body, tick;
    engine::Ref<engine::Text> questTittle, countDownText, guideText;
    engine::Ref<ui::ProgressBar> progress;
    engine::Ref<engine::Rig> giftBox;
    engine::Ref<engine::Button> claimBtn, close;
};

QuestButtonView BuildQuestButtonView(engine::Object& slot);
QuestPanelView BuildQuestPanelView(engine::Object& root);
// The index counts from zero and sets both the row's height in the window and its object names;
// rubyPrice is only printed on the button.
QuestRowView BuildQuestRowView(engine::Object& body, int index, int rubyPrice);
/// Where the floating card appears.
engine::Object& AddQuestCardPlace(engine::Object& canvas);

}  // namespace guidance
