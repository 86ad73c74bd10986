#pragma once

#include <string_view>

#include "engine/object.h"

// How the things in a kitchen answer the player.
namespace kitchen {

namespace sfx {
inline constexpr std::string_view PICK = "pick", PLATE = "plate", SERVE = "serve", TRASH = "trash";
inline constexpr std::string_view COMPLETE = "ding", BURN = "burn";
}  // namespace sfx

void PlaySfx(std::string_view clip);
void Vibrate();

/// Swells the owner's object and lets it settle back to `originScale`. Pulses overlap rather than cancel each other.
void TapPulse(engine::Component& owner, engine::Vec2 originScale, float swellSeconds = 0.1f,
              float settleSeconds = 0.1f);

/// Where an object stands when nothing moves it.
struct RestingPlace {
    engine::Vec2 position;
    float z = 0;

    static RestingPlace Of(const engine::Object& object) { return {object.position, object.z}; }
};

/// Makes the owner's object hop, with a vibration: "this comes first".
void HintJump(engine::Component& owner, RestingPlace origin);

}  // namespace kitchen
