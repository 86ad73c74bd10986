/*
 * Listens to the slider on its own object and shows one of two objects, depending on whether the
 * value has reached 0.5.
 */
#include "menu/settings/slider_controller.h"

namespace menu {

void SliderController::OnCreate() {
    auto& slider = *GetObject().Get<engine::Slider>();
    slider.onValueChanged.Connect(*this, [this](float value) { OnValueChanged(value); });
    // Sets the looks from the starting value, before any change has been reported.
    OnValueChanged(slider.Value());
}

void SliderController::SetSlideValue(int value) {
    GetObject().Get<engine::Slider>()->SetValue(float(value));
}

void SliderController::OnValueChanged(float value) {
    const bool isOn = value >= 0.5f;
    onLook->SetActive(isOn);
    offLook->SetActive(!isOn);
}

}  // namespace menu
