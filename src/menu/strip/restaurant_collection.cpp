/*
 * Runs the strip of one zone: it builds the plots, puts a RestaurantButton on each, and moves the
 * far view and the plane as the strip scrolls. On the train it also returns to the last car and
 * settles on the nearest one after a touch. There, checkScroll remembers that a release should
 * settle the strip, and snap holds first the delay and then the movement, so killing it stops
 * either. joinedCars counts the coupled cars and grows only when an unlock has been shown.
 */
#include "menu/strip/restaurant_collection.h"

#include "core/audio_controller.h"
#include "core/effects/ui_effects.h"
#include "core/ui_controller.h"
#include "core/zones.h"
#include "engine/single_touch.h"
#include "menu/home/main_menu_controller.h"
#include "menu/strip/restaurant_button.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "ui/kit.h"

namespace menu {

using namespace engine;
using core::Data;

namespace {

constexpr int FIRST_ISLAND = 1;
constexpr float SNAP_DELAY = 0.5f;
constexpr float SNAP_SECONDS = 0.5f;
constexpr float JOIN_SECONDS = 3;

}  // namespace

bool RestaurantCollection::IsTrain() const {
    return zone == core::TRAIN_ZONE;
}

void RestaurantCollection::OnCreate() {
    // One SingleTouch outlives the scenes, so a later strip finds it and makes no second one.
    if (!Find<SingleTouch>()) KeepAcrossScenes(CreateObject("SingleTouch").Add<SingleTouch>().GetObject());
    // Must be known before the view is built, since it decides where the cars stand. A highest
    // restaurant of 0 still gives one joined car.
    joinedCars = std::clamp(Data().GetHighestRes(), 1, core::ZONES[core::TRAIN_ZONE].lastRestaurant);
    view = BuildStripView(GetObject(), zone, joinedCars);
    // Buttons are added in the order of the plots, and ButtonOf relies on this to turn a
    // restaurant number into an index.
    for (const PlotView& plot : view.plots) restaurantButtons.push_back(plot.root->Add<RestaurantButton>(plot));
    plane = view.plane->Add<core::AirPlaneAnimationController>();
    plane->isPlanesRuning = false;

    view.switchZone->onClick.Connect(*this, [this] { home.OnClickSwitchZone(); });
    view.resBackground->onValueChanged.Connect(*this, [this](float scrolled) { ScrollBG(scrolled); });
    PlaceFarView(view, 0);
    if (IsTrain()) LoadData();
}

void RestaurantCollection::OnUpdate() {
    // Repeated while the banner shows, because its restaurant moves under it as the strip scrolls.
    if (view.keyBanner->IsActive()) KeepKeyBannerWithin(view, home.ClearArea());
}

void RestaurantCollection::LoadData() {
    CentreOn(platform::Prefs().GetInt(CURRENT_CAR_KEY, 1));
    GetInput().onAnyPress.Connect(*this, [this](Vec2) {
        // A touch stops a pending or running snap, so the finger has control. The flag is set
        // before the kill, while snap still tells whether it was active, so that even a touch
        // without a drag settles the strip again.
        checkScroll = checkScroll || snap.IsActive();
        snap.Kill();
    });
    GetInput().onAnyRelease.Connect(*this, [this](Vec2) { OnRelease(); });
}

void RestaurantCollection::InitiateResBtns() {
    for (const auto& button : restaurantButtons) {
        // A car that is open in the data but not yet coupled keeps its locked look until
        // IEUnlockTrain brings it in. With 3 joined cars, car 4 stays dark here.
        const bool isWaitingToJoin = IsTrain() && button->ResIndex() > joinedCars;
        button->SetLocked(isWaitingToJoin || !Data().IsRestaurantUnlocked(button->ResIndex()));
    }
    if (zone == FIRST_ISLAND && BeginTutorial(tutorial::FIRST_ISLAND)) Start(IEIntroduceZone());
}

Sequence RestaurantCollection::IEIntroduceZone() {
    zoneIntroduction = BuildZoneIntroduction(home.OverlayCanvas(), zone);
    zoneIntroduction->Play("Appear");
    co_await Seconds(1.8);
    zoneIntroduction->Play("Disappear");
    zoneIntroduction->GetObject().Destroy(0.2f);
}

RestaurantButton* RestaurantCollection::ButtonOf(int resIndex) const {
    // A number below the zone's first becomes a huge unsigned value, so the single comparison
    // below rejects both ends.
    const auto index = std::size_t(resIndex - core::ZONES[zone].firstRestaurant);
    return index < restaurantButtons.size() ? restaurantButtons[index].Get() : nullptr;
}

Object* RestaurantCollection::GetRestaurantById(int resIndex) const {
    const RestaurantButton* button = ButtonOf(resIndex);
    return button ? &button->GetObject() : nullptr;
}

void RestaurantCollection::CentreOn(int resIndex) {
    // The clamp keeps the number inside the zone, so the lookup below can be dereferenced.
    const int nearest = std::clamp(resIndex, core::ZONES[zone].firstRestaurant, core::ZONES[zone].lastRestaurant);
    // A snap left running would go on writing its own offset over this one.
    snap.Kill();
    view.resBackground->SetOffset(view.resBackground->OffsetOf(*GetRestaurantById(nearest)));
}

void RestaurantCollection::ShowKeyBanner(int resIndex, const std::string& text) {
    Object* restaurant = GetRestaurantById(resIndex);
    view.keyBanner->SetActive(restaurant != nullptr);
    view.keyCount->Set(text);
    // As a child of the restaurant the banner scrolls along with it, and its position is then an
    // offset from that restaurant.
    if (restaurant) view.keyBanner->SetParent(restaurant, false);
}

void RestaurantCollection::ScrollBG(float scrolled) {
    PlaceFarView(view, scrolled);
    plane->OnScrollValueChange({scrolled, 0});
    // Only a drag asks for a snap. Movement by a tween or by CentreOn also arrives here and must
    // not start another.
    checkScroll = checkScroll || view.resBackground->IsDragging();
}

void RestaurantCollection::OnRelease() {
    if (std::exchange(checkScroll, false)) snap = After(SNAP_DELAY, [this] { MoveToTrain(); });
}

// Settles on the stop closest to the current offset: with stops at 0, 586 and 1172, an offset of
// 700 goes to 586. There must be at least one button, because std::ranges::min needs a non-empty
// range.
void RestaurantCollection::MoveToTrain() {
    ScrollView& scroll = *view.resBackground;
    std::vector<float> stops;
    for (const auto& button : restaurantButtons) stops.push_back(scroll.OffsetOf(button->GetObject()));
    const float nearest = std::ranges::min(stops, {}, [&](float stop) { return std::abs(stop - scroll.Offset()); });
    snap = Tweens().Value(scroll.Offset(), nearest, SNAP_SECONDS, [&scroll](float at) { scroll.SetOffset(at); });
}

// Shows an unlock in stages: centre the plot, light the car, then let it and the cars behind it
// roll forward. An island stops after centring, and a car that was already joined stops after
// lighting up.
Sequence RestaurantCollection::IEUnlockTrain(int resIndex) {
    co_await RealSeconds(0.2);
    if (!ButtonOf(resIndex)) co_return;
    CentreOn(resIndex);
    if (!IsTrain()) co_return;

    ButtonOf(resIndex)->LightUp(1);
    co_await RealSeconds(1.3);
    if (resIndex <= joinedCars) co_return;

    // Raised before the loop, so that CarPosition gives the new places. Going from 3 to 4 joined
    // cars, car 4 closes its gap entirely and each car behind it moves up by one CAR_GAP.
    joinedCars = resIndex;
    core::PlaySfx("train");
    for (int index = resIndex - 1; index < std::ssize(view.plots); ++index)
        Tweens().Move(*view.plots[index].root, CarPosition(index, joinedCars), JOIN_SECONDS).RealTime();
    PlayCarsFrom(resIndex, "move start", false);
    co_await RealSeconds(0.5);
    PlayCarsFrom(resIndex, "move loop", true);
    co_await RealSeconds(1.5);
    PlayCarsFrom(resIndex, "move end", false);
    // The waits since the move began add up to 2.5 seconds, so the one-second connect clip spans
    // the end of the 3-second roll.
    co_await RealSeconds(0.5);
    ButtonOf(resIndex)->PlayCar("connect", false);
    co_await RealSeconds(1);
    ButtonOf(resIndex)->PlayCar("idle", true);
}

void RestaurantCollection::PlayCarsFrom(int resIndex, std::string_view clip, bool loop) {
    // Runs to the last car, where ButtonOf returns null. The cars in front are left as they are.
    for (; ButtonOf(resIndex); ++resIndex) ButtonOf(resIndex)->PlayCar(clip, loop);
}

void RestaurantCollection::Celebrate(int resIndex) {
    core::PlaySfx("fanfare");
    if (Object* restaurant = GetRestaurantById(resIndex)) ui::Confetti(*restaurant, {}).Destroy(2);
}

void RestaurantCollection::StartPlane() {
    plane->isPlanesRuning = true;
    core::PlaySfx("plane");
}

void RestaurantCollection::ShowSwitchZoneTutorial() {
    // The train and the first island each have their own tutorial to begin. Other zones pass both
    // tests and show the hint at each call.
    if (IsTrain() && !BeginTutorial(tutorial::LEAVE_TRAIN)) return;
    if (zone == FIRST_ISLAND && !BeginTutorial(tutorial::LEAVE_FIRST_ISLAND)) return;

    snap.Kill();
    // The plane waits at the end of the strip, and the hint is placed from its position on the
    // screen, so the scrolling has to come first.
    view.resBackground->SetOffset(view.resBackground->MaxOffset());
    // Back stays off until the hint is tapped; its handler is what turns it on again.
    core::UIController::Instance().CanBack = false;
    auto& overlay = ui::AddPanel<ui::Panel>(home.OverlayCanvas(), "switch_zone_tutorial");
    Button& hint = BuildSwitchZoneTutorial(overlay.GetObject(), view.switchZone->GetObject());
    hint.onClick.Connect(overlay, [this, &overlay] {
        platform::GetAnalytics().LogEvent("tut_switch_zone");
        core::UIController::Instance().CanBack = true;
        home.OnClickSwitchZone();
        overlay.GetObject().Destroy();
    });
    overlay.Appear();
}

}  // namespace menu
