/*
 * Declares, for each of three notice windows, the references that its controller works with and
 * the builder that fills them.
 */
#pragma once

#include "engine/controls.h"

namespace economy {

// The two layers cover the form in turn: one while a code is checked, the other after a refusal,
// with logTxt and dismissBtn on it.
struct GiftCodeView {
    engine::Ref<engine::TextInput> giftCodeIf;
    engine::Ref<engine::Button> claimBtn, closeBtn, dismissBtn;
    engine::Ref<engine::Object> failLayer, processingLayer;
    engine::Ref<engine::Text> logTxt;
};

GiftCodeView BuildGiftCodeView(engine::Object& root);

struct SubscriptionView {
    engine::Ref<engine::Toggle> confirm;
    engine::Ref<engine::Button> openLinkBtn, policyBtn, close;
};

SubscriptionView BuildSubscriptionView(engine::Object& root);

struct LevelUpView {
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Button> claimBtn;
};

LevelUpView BuildLevelUpView(engine::Object& root, int level, int rubies);

}  // namespace economy
