#pragma once

#include "engine/controls.h"

namespace menu {

/// Gives the slider on its object an off look below its middle and an on look from there.
class SliderController : public engine::Component {
public:
    SliderController(engine::Object& offLook, engine::Object& onLook) : offLook(offLook), onLook(onLook) {}

    void SetSlideValue(int value);
    void OnValueChanged(float value);

private:
    void OnCreate() override;

    engine::Ref<engine::Object> offLook, onLook;
};

}  // namespace menu
