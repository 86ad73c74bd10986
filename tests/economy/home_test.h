#pragma once

#include "core/data/data_controller.h"
#include "core/ui_controller.h"
#include "platform/preferences.h"
#include "support/fixtures.h"

namespace economy {

/// A player with no gold or rubies, for whom every feature is open, on a home screen with no popup.
class HomeTest : public support::AppTest {
protected:
    void SetUp() override { Play("progress 2_2\nhome\nset gold 0\nset ruby 0"); }

    static int StackDepth() { return core::UIController::Instance().StackLenght(); }
};

}  // namespace economy
