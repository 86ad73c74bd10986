#pragma once

#include <vector>

#include "engine/object.h"

namespace economy {

/// Shows either a screen's December decorations or what they replace. It decides once, when it is created.
class ChristmasDecor : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    explicit ChristmasDecor(Objects listDecorNoel, Objects listDefaul = {})
        : listDecorNoel(std::move(listDecorNoel)), listDefaul(std::move(listDefaul)) {}

private:
    void OnCreate() override;

    Objects listDecorNoel, listDefaul;
};

/// Drifts its object to the left, and brings it back in from the right.
class CloudMovementController : public engine::Component {
public:
    /// In world units per second.
    explicit CloudMovementController(float speed) : speed(speed) {}

private:
    void OnUpdate() override;

    float speed;
};

/// Snow, snow clouds and a garland over `screen`, in December.
engine::Object& AddDecemberDecor(engine::Object& screen);

}  // namespace economy
