/*
 * Adds set-up commands that bring up popups and buttons of the home screen directly, and a
 * progress step that settles two introductions. Each command is a static object whose lambda reads
 * its arguments from left to right and calls the game's own controllers, so what appears is the
 * real panel with the script's values in it.
 */
#include "economy/home_access.h"
#include "economy/ice_cream/ice_cream_controller.h"
#include "economy/notices/level_up_panel_controller.h"
#include "economy/notices/subscription.h"
#include "economy/piggy_bank/piggy_bank_btn_controller.h"
#include "economy/rewards/reward.h"
#include "engine/json.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {
namespace {

const ProgressStep INTRODUCTIONS([](core::LevelId) {
    // Each introduction hangs on its own level, so a save that has not passed it keeps that
    // tutorial untaken.
    if (core::LevelId{1, 8}.IsPassed()) economy::TakeTutorial(economy::PiggyBankBtnController::INTRODUCTION);
    if (economy::IceCreamController::GATE.IsPassed()) economy::TakeTutorial(economy::IceCreamController::INTRODUCTION);
});

const Command REWARD("reward", "JSON", "set-up: pays a list of {ItemID, Quantity} through the reward popup",
                     [](Driver&, Arguments& arguments) {
                         const auto entries = engine::json::Parse<std::vector<core::CookingReward>>(arguments.Raw());
                         // Malformed JSON stops here, before a popup opens.
                         Require(entries.has_value(), "that is not a list of rewards");
                         economy::ShowReward(economy::Reward::Of(*entries));
                     });

const Command LEVEL_UP("level_up", "LEVEL RUBIES", "set-up: opens the level-up popup, which no flow does",
                       [](Driver&, Arguments& arguments) {
                           // The level is read in a statement of its own because C++ leaves open
                           // the order in which the arguments of one call are evaluated. For
                           // "level_up 5 20" this fixes 5 as the level and 20 as the rubies.
                           const int level = arguments.Int();
                           economy::LevelUpPanelController::Spawn(level, arguments.Int(),
                                                                  economy::Home().CameraCanvas());
                       });

const Command SUBSCRIBE("show_subscribe", "", "set-up: shows the subscribe button, which no flow does",
                        [](Driver&, Arguments&) {
                            engine::Ref(engine::Find<economy::SubscribeController>())->SetSubscribeBtnActive(true);
                        });

}  // namespace
}  // namespace playtest
