/*
 * Declares the parts of the prize wheel's panel that change or respond after building, and the
 * function that creates them and fills the references.
 */
#pragma once

#include "engine/controls.h"

namespace services {
class CookingIAPButton;
}

namespace economy {

struct LuckySpinView {
    engine::Ref<engine::Object> wheelObject, pointer, controls;
    engine::Ref<engine::Button> exitButton, freeButton, adsButton;
    engine::Ref<services::CookingIAPButton> iapButton;
    engine::Ref<engine::Text> timeToFreeSpinText;
};

LuckySpinView BuildLuckySpinView(engine::Object& root, int boughtMultiple);

}  // namespace economy
