/*
 * Builds the gold pass window and hands back its two buttons for the caller to connect.
 */
#pragma once

#include "passes/pass.h"
#include "services/purchases/cooking_iap_button.h"

namespace passes {

struct GoldPassView {
    engine::Ref<engine::Button> close;
    engine::Ref<services::CookingIAPButton> buy;
};

GoldPassView BuildGoldPassView(engine::Object& root, const Pass& pass);

}  // namespace passes
