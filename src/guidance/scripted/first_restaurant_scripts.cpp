/*
 * Writes the lessons of the first restaurant as lists of steps. Each WriteScript seats its
 * customers and prepares plates or treats straight away, then returns steps that the tutorial
 * controller plays later: wait, freeze the level under a prompt, run the step's action on the tap,
 * go on. Code in a function's body therefore runs before the first prompt, while code in a lambda
 * waits for its step. The lambdas copy what they need, since the locals are gone by then. When the
 * steps run out, the controller starts the level's normal loop.
 */
#include "core/data/data_controller.h"
#include "core/item_type.h"
#include "guidance/scripted/scripts.h"
#include "kitchen/plates.h"
#include "level/boosters/ice_cream_item.h"
#include "level/boosters/pudding_item_controller.h"
#include "level/customers/customer_controller.h"
#include "level/game_controller.h"
#include "level/hud/combo_bar_controller.h"
#include "level/hud/level_hud.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace guidance {

using namespace engine::literals;
using engine::Ref;
using platform::GetAnalytics;

namespace {

constexpr const char* USER_PROPERTIES_SET = "user_property_level";
/// Low enough for a treat to be called for, with time left to cook afterwards.
constexpr float IMPATIENT = 0.35f;

// The event is sent on each call, but the two user properties only once per stored preferences:
// the flag is read first and set to 1 after they are sent.
void LogTutorialBegin() {
    GetAnalytics().LogEvent("tutorial_begin");
    if (platform::Prefs().GetInt(USER_PROPERTIES_SET) != 0) return;
    GetAnalytics().SetUserProperty("Level", "1_1_0");
    GetAnalytics().SetUserProperty("Chapter", "0");
    platform::Prefs().SetInt(USER_PROPERTIES_SET, 1);
}

template <class Treat>
Ref<Treat> FindTreat() {
    auto* treat = engine::Find<Treat>();
    // Throwing here lets the scripts use the treat without checking it, and stops a lesson from
    // being written around a treat that is not in the level.
    if (!treat) throw std::runtime_error("its treat is still locked");
    return treat;
}

}  // namespace

Script FirstPlayTutorial::WriteScript(Stage& stage) const {
    const Dish &bread = stage.DishAt(0), &juice = stage.DishAt(1);
    const Guest guest = stage.Seat({bread, juice});
    Step serveJuice = Saying("tut_first_juice"_tr, stage.Serve(1, guest, juice));
    // On the tap this overlay is thawed and not dismissed, so its prompt stays up through the 1.25
    // seconds before the closing step replaces it.
    serveJuice.lingers = true;
    return {
        {.after = 1,
         .prompt = {.says = "tut_first_welcome"_tr, .lit = {guest.place}, .chefClip = "wave"},
         .onTap = [] { services::APIController::Instance().LogEventTutStart(); },
         .onShown = LogTutorialBegin},
        Saying("tut_first_bread"_tr, stage.Feed(0.25, bread[0])),
        stage.Collect(stage.FullCooking(bread[0], 0), bread[0]),
        stage.Serve(0.25, guest, bread),
        serveJuice,
        {.after = 1.25,
         .prompt = {.says = "tut_first_done"_tr,
                    .lit = {Locate(level::LevelHud::Instance().ObjectiveBoard())},
                    .chefClip = "cheer"},
         .onTap =
             [] {
                 GetAnalytics().LogEvent("tut_level_1", {{"first_food", 1}});
             }},
    };
}

Script SecondTutTutorial::WriteScript(Stage& stage) const {
    const Dish& sandwich = stage.DishAt(0);
    const Guest guest = stage.Seat({sandwich});
    return {
        Showing(guest, Saying("tut_second_bread"_tr, stage.Feed(1.5, sandwich[0]))),
        stage.Collect(stage.FullCooking(sandwich[0], 0), sandwich[0]),
        stage.AddTopping(0.25, stage.ToppingOf(sandwich)),
        stage.Serve(0.25, guest, sandwich),
    };
}

Script ComboTutorialController::WriteScript(Stage& stage) const {
    const Dish &drink = stage.DishAt(0), &bread = stage.DishAt(1), &sandwich = stage.DishAt(2);
    const Guest guest = stage.Seat({drink, bread, sandwich});
    // Both foods are put on their plates already cooked, so the lesson has only serving steps. The
    // sandwich goes on plate 1, and the last Serve below must be given the same index to find it.
    stage.Part<kitchen::FoodPlate>(kitchen::PlateName(bread[0], 0)).StoreCookedFood(stage.IdOf(bread));
    stage.Part<kitchen::FoodPlate>(kitchen::PlateName(sandwich[0], 1)).StoreCookedFood(stage.IdOf(sandwich));
    return {
        {.after = 1, .prompt = {.says = "tut_combo_intro"_tr, .lit = {guest.place}}},
        Saying("tut_combo_1"_tr, stage.Serve(5.5, guest, drink)),
        Saying("tut_combo_2"_tr, stage.Serve(0.25, guest, bread)),
        Saying("tut_combo_3"_tr, stage.Serve(0.25, guest, sandwich, 1)),
        {.after = 0.5,
         .prompt = {.says = "tut_combo_done"_tr,
                    .lit = {guest.place, Locate(level::ComboBarController::Instance().GetObject())},
                    .chefClip = "cheer"},
         .onTap = [] { GetAnalytics().LogEvent("tut_first_combo"); }},
    };
}

Script IceCreamSelectTutorial::WriteScript(Stage& stage) const {
    using core::ItemType::IceCream;
    const Ref iceCreamItem = FindTreat<level::IceCreamItem>();
    const Guest guest = stage.Seat({stage.DishAt(0)}, IMPATIENT);
    // Tutorial mode is on from the writing of the script until the tap on the badge, which turns
    // it off just before the treat is used.
    iceCreamItem->SetTut(true);
    // The lesson would show nothing to a player who has left the truck's ice cream unclaimed.
    if (core::Data().GetItemQuantity(IceCream) <= 0) {
        // Only a player with none gets one: 0 becomes 1, while 3 stays 3. The gift is also logged
        // as a source, so that the resource log accounts for it.
        services::LogItemFlow(services::FlowType::Source, "tutorial", IceCream, 1);
        core::Data().AddItem(IceCream, 1);
    }
    const Locator badge = Locate(iceCreamItem->GetObject());
    return {
        {.after = 1, .prompt = {.says = "tut_ice_cream_intro"_tr, .lit = {guest.place}, .chefClip = "sad"}},
        {.after = 0.2,
         .prompt = {"tut_ice_cream_use"_tr, badge, {guest.place}},
         .onTap =
             [=] {
                 iceCreamItem->SetTut(false);
                 iceCreamItem->CanUseIceCreamToCustomer(*guest.customer);
             }},
        {.after = 1, .prompt = {.says = "tut_ice_cream_auto"_tr, .lit = {guest.place, badge}, .chefClip = "cheer"}},
    };
}

Script PuddingTutorialController::WriteScript(Stage& stage) const {
    const Ref puddingItem = FindTreat<level::PuddingItemController>();
    // The ice cream is needed as well, though the lesson is about the pudding: its tutorial mode
    // is held on until the pudding has been tapped. If either treat is missing, FindTreat throws
    // before a customer is seated.
    const Ref iceCreamItem = FindTreat<level::IceCreamItem>();
    const Guest first = stage.Seat({stage.DishAt(0)}, IMPATIENT), second = stage.Seat({stage.DishAt(1)}, IMPATIENT);
    iceCreamItem->SetTut(true);
    return {
        {.after = 2,
         .prompt = {"tut_pudding"_tr, Locate(puddingItem->GetObject()), {first.place, second.place}},
         .onTap =
             [=] {
                 // First, so that the level's clock is there for the pudding to stop.
                 level::GameController::Instance().ManualStartGameLoop();
                 puddingItem->OnClickPudding();
                 iceCreamItem->SetTut(false);
             }},
    };
}

}  // namespace guidance
