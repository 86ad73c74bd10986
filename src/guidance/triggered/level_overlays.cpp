/*
 * Runs the overlays that stop a level to explain something. Each Spawn creates a panel on the
 * level's layer and shows its first sentence; from then on the taps arriving in OnClick drive it
 * until it is dismissed. Most panels are frozen by Interrupt as they are created, while the heart
 * panel freezes in Init and the violation panel one frame late. Some taps also act on the kitchen:
 * they toss food, add a topping or serve a drink.
 */
#include "guidance/triggered/level_overlays.h"

#include "engine/json.h"
#include "kitchen/holders.h"
#include "kitchen/layouts.h"
#include "level/customers/seat_controller.h"
#include "level/hud/level_hud.h"
#include "services/analytics/api_controller.h"

namespace guidance {

using namespace engine::literals;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr Vec2 VIOLATION_HOLE{300, 340}, ORDER_HOLE{130, 130};
/// The heart with the bubble and the patience bar below it, from the heart.
constexpr Rect HEART_HOLE{{-165, -155}, {40, 40}};
constexpr float SERVE_DELAY = 0.1f;

template <class Overlay, class... Args>
Overlay& Interrupt(const char* name, Args&&... arguments) {
    // Whatever follows the name goes to the overlay's constructor, as the record does for the food
    // panels.
    auto& overlay = TutorialOverlay::Create<Overlay>(name, LEVEL_OVERLAY_LAYER, std::forward<Args>(arguments)...);
    overlay.Freeze();
    return overlay;
}

/// Null when the kitchen has fewer.
kitchen::ToppingIngredient* ToppingAt(int index) {
    const auto toppings = engine::FindAll<kitchen::ToppingIngredient>();
    // The index comes from the definitions, so both ends are checked.
    return index >= 0 && index < std::ssize(toppings) ? toppings[index] : nullptr;
}

Locator LocatePart(const engine::Component* part) {
    // An absent part gives an empty locator, and the overlay appears without a target.
    return part ? Locate(part->GetObject()) : Locator();
}

/// The heart is announced while its bubble is still opening, so it ends up a little way from that place.
Locator LocateHeart(Vec2 announcedAt) {
    // The seat nearest to the announced place is picked once, when the locator is made. There must
    // be at least one seat, as the minimum of an empty range is undefined.
    const engine::Ref seat = std::ranges::min(engine::FindAll<level::SeatController>(), {}, [=](const auto* each) {
        return engine::Distance(each->HeartPosition(), announcedAt);
    });
    // Worked out anew at each call, so the hole follows the heart while it moves.
    return [seat] { return Rect{seat->HeartPosition() + HEART_HOLE.min, seat->HeartPosition() + HEART_HOLE.max}; };
}

}  // namespace

void ConditionTutorialPanelController::Spawn(engine::Caption message, engine::Object* subject) {
    auto& panel = Interrupt<ConditionTutorialPanelController>("condition_tutorial");
    panel.BlockBackKey();
    panel.Show({.says = std::move(message), .lit = {Locate(subject)}});
}

void ConditionViolatePanelController::Spawn(Vec2 maskPos, engine::Caption message) {
    // Not through Interrupt, since this panel is frozen only later, by DelayStop.
    auto& panel = Create<ConditionViolatePanelController>("violation_tutorial", LEVEL_OVERLAY_LAYER);
    panel.BlockBackKey();
    panel.Show({.says = std::move(message), .lit = {Locate(Rect::Around(maskPos, VIOLATION_HOLE))}, .chefClip = "sad"});
    if (auto* hud = engine::Find<level::LevelHud>()) panel.mainCanvas = hud->GetObject();
    // Faded rather than switched off, which would leave a running pudding without its end.
    if (panel.mainCanvas) panel.mainCanvas->alpha = 0;
    panel.Start(panel.DelayStop());
}

engine::Sequence ConditionViolatePanelController::DelayStop() {
    co_await engine::NextFrame();
    // The panel may have been closed during that frame; freezing then would stop the game with no
    // overlay left to tap.
    if (!IsClosing()) Freeze();
}

void ConditionViolatePanelController::OnClick() {
    Dismiss();
    if (mainCanvas) mainCanvas->alpha = 1;
}

void FoodTossTutorialPanel::Spawn(kitchen::Machine& burnMachine) {
    auto& panel = Interrupt<FoodTossTutorialPanel>("toss_tutorial");
    panel.burnMachine = burnMachine;
    panel.Show({.says = "tut_toss"_tr, .target = LocatePart(&burnMachine), .handClip = "click_2", .chefClip = "sad"});
}

void FoodTossTutorialPanel::OnClick() {
    // Real time, because the game is frozen while the panel waits.
    const double now = engine::Time().real;
    // A tap that comes too late counts as a new first one. With taps at 0, 0.7 and 1.0 seconds,
    // the second starts over and the third, 0.3 later, tosses the food.
    if (!timeStamp || now - *timeStamp > DOUBLE_TAP_SECONDS) {
        timeStamp = now;
        return;
    }
    Dismiss();
    burnMachine->TossFood();
}

void FoodOverlayRecord::Describe(engine::json::Fields& field) {
    field("text", text)("isWater", isWater)("isJuice", isJuice)("longTut", longTut)("id", id);
}

void FoodTutorialPanel::Spawn(const FoodOverlayRecord& record, Vec2 maskPos) {
    constexpr const char* NAME = "food_tutorial";
    FoodTutorialPanel* panel = nullptr;
    if (record.isWater) {
        panel = &Interrupt<WaterFoodTutorialPanel>(NAME, record);
    } else {
        panel = &Interrupt<CommonFoodTutorialPanel>(NAME, record);
        // Only the explaining panel blocks the back key; the drink panel leaves it alone.
        panel->BlockBackKey();
    }
    // Set before Show, and kept because the second topping's step lights the order again.
    panel->order = Locate(Rect::Around(maskPos, ORDER_HOLE));
    panel->Show({engine::Caption::Key(record.text), panel->FirstTarget(), {panel->order}});
}

Locator CommonFoodTutorialPanel::FirstTarget() const {
    return record.longTut ? LocatePart(ToppingAt(record.id[0])) : Locator();
}

void CommonFoodTutorialPanel::OnClick() {
    // The long version leaves here, so isJuice has no effect on it.
    if (record.longTut) return OnClickLong();
    if (record.isJuice) services::APIController::Instance().LogEventTutComplete();
    Dismiss();
}

void CommonFoodTutorialPanel::OnClickLong() {
    // toppingsAdded is also the index of the topping to add next. The first tap adds id[0] and
    // points at id[1]; the second adds id[1], brings the count to 2 and closes the panel. A
    // topping that is not found still counts, so the player is not stuck.
    if (auto* topping = ToppingAt(record.id[toppingsAdded])) topping->AddIngredient();
    if (++toppingsAdded == std::ssize(record.id)) return Dismiss();
    AllowBackKey();
    Thaw();
    Show({"tut_food_second_topping"_tr, LocatePart(ToppingAt(record.id[toppingsAdded])), {order}});
}

Locator WaterFoodTutorialPanel::FirstTarget() const {
    const auto* drinks = engine::Find<kitchen::MultiWaterMachine>();
    // The hand points at the part that takes the tap, not at the whole station.
    const auto* tapArea = drinks ? drinks->GetObject().GetInChildren<engine::Selectable>() : nullptr;
    return LocatePart(tapArea);
}

void WaterFoodTutorialPanel::OnClick() {
    // It stays until the drink is served, and serves one, however often it is tapped meanwhile.
    if (std::exchange(isServing, true)) return;
    // Thawed before the delays are set, so that the drink is served in a running game.
    Thaw();
    if (auto* drinks = engine::Find<kitchen::MultiWaterMachine>()) {
        // The delay belongs to the station, so serving does not depend on how long the panel
        // lives.
        drinks->After(SERVE_DELAY, [drinks] { drinks->ServeFood(); });
    }
    // Closes at 0.2 seconds, after the serving at 0.1, and also when there is no station.
    After(2 * SERVE_DELAY, [this] { Dismiss(); });
}

void HeartTutorialPanel::Spawn(Vec2 heartPos) {
    auto& panel = Create<HeartTutorialPanel>("heart_tutorial", LEVEL_OVERLAY_LAYER);
    panel.BlockBackKey();
    // Kept for the second sentence; the first one points at the level's goal instead.
    panel.maskPos = heartPos;
    panel.Init();
}

void HeartTutorialPanel::Init() {
    Freeze();
    Show({.says = "tut_heart_1"_tr, .lit = {Locate(level::LevelHud::Instance().ObjectiveBoard())}});
}

void HeartTutorialPanel::OnClick() {
    // The first tap finds 0 and moves on to the heart; the second finds 1 and closes the panel.
    if (clickCount++ > 0) return Dismiss();
    Show({.says = "tut_heart_2"_tr, .lit = {LocateHeart(maskPos)}});
}

}  // namespace guidance
