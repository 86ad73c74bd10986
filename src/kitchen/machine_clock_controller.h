#pragma once

#include <array>

#include "engine/graphics.h"

namespace kitchen {

/// The round clock above a station. One face fills while the food cooks; a second, and for the last quarter a third,
/// while it waits to burn.
class MachineClockController : public engine::Component {
public:
    enum Face { NONE = -1, COOKING, WARNING, DANGER };

    struct FaceView {
        engine::Ref<engine::Object> root;
        engine::Ref<engine::Image> fillLayer;
    };

    explicit MachineClockController(std::array<FaceView, 3> clocks) : clocks(std::move(clocks)) {}

    /// A hidden clock at that world position, under "CanvasWorld".
    static MachineClockController& Spawn(engine::Vec2 spawnPos);

    void SetFillAmount(float fillAmount, bool isCooking);
    void HideClock();
    void Dispose() { GetObject().Destroy(); }

    Face CurrentActiveClock() const { return currentActiveClock; }

private:
    static constexpr float DANGER_THRESHOLD = 0.75f;
    static constexpr float POP_SECONDS = 0.5f;

    void Show(Face face);

    std::array<FaceView, 3> clocks;
    Face currentActiveClock = NONE;
};

}  // namespace kitchen
