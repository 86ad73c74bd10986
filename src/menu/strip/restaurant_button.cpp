/*
 * Handles one plot of the strip: it passes taps on to the home screen and sets the plot's locked
 * or open look. Whether the plot has a car decides how a lock is shown.
 */
#include "menu/strip/restaurant_button.h"

#include "core/home_screen.h"

namespace menu {
namespace {

constexpr engine::Color DARK_CAR{111, 111, 111};

}  // namespace

void RestaurantButton::OnCreate() {
    plot.button->onClick.Connect(*this, [this] { OnClick(); });
}

void RestaurantButton::OnClick() {
    // The tap is dropped when there is no home screen.
    if (auto* home = engine::Find<core::HomeScreen>())
        home->OnSelectRestaurant(ResIndex(), false, core::home_tab::LEVELS);
}

void RestaurantButton::SetLocked(bool locked) {
    plot.lock->SetActive(locked);
    // A plot with a car is darkened by tint, which LightUp can fade, while a plain building is
    // switched to grey.
    if (plot.car) {
        Tint(locked ? DARK_CAR : engine::WHITE);
    } else {
        plot.building->GetObject().greyed = locked;
    }
}

void RestaurantButton::LightUp(float seconds) {
    plot.lock->SetActive(false);
    // The starting tint is captured once, by value, because Tint overwrites it at each step.
    // Building and car share one tint, so the building's serves for both.
    const auto fade = [this, from = plot.building->tint](float t) { Tint(engine::Lerp(from, engine::WHITE, t)); };
    Tweens().Value(0, 1, seconds, fade).RealTime();
}

void RestaurantButton::PlayCar(std::string_view clip, bool loop) {
    if (plot.car) plot.car->Play(clip, loop);
}

void RestaurantButton::Tint(engine::Color color) {
    plot.building->tint = color;
    if (plot.car) plot.car->tint = color;
}

}  // namespace menu
