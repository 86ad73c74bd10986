/*
 * Builds particle and text effects as child objects and leaves their timing to the engine, so no
 * state is kept here. The coins, sparkles and smoke go through Burst, which schedules its own
 * removal. Frost has no such timer: it lasts until something else removes the object that AddFrost
 * returns.
 */
#include "level/customers/customer_effects.h"

#include "engine/particles.h"
#include "level/hud/hud_view.h"
#include "level/level_scene.h"
#include "ui/kit.h"

namespace level {
namespace {

using engine::Object;
using engine::ParticleStyle;
using engine::Vec2;

constexpr Vec2 PAYMENT_AT{92, 36}, PURSE_AT{0, 50}, ABOVE_HEAD{0, 320};

// The delay before removal is the life given to the particles, so the object goes when a burst
// emitted at the start has faded.
Object& Burst(Object& parent, Vec2 at, const ParticleStyle& style) {
    Object& burst = parent.AddChild("burst", at);
    burst.Add<engine::Particles>(style);
    burst.Destroy(style.life);
    return burst;
}

}  // namespace

Object& AddFrost(Object& customer, Vec2 at) {
    Object& frost = customer.AddChild("frost", at);
    // Behind the customer, so that the face stays clear.
    ui::Animate(ui::Picture(frost, "level/frost").GetObject(), "Spin").z = 1;
    frost.AddChild("snow", {0, 110})
        .Add<engine::Particles>(ParticleStyle{.pictures = {"level/snowflake"},
                                              .burst = 3,
                                              .rate = 3,
                                              .life = 2,
                                              .size = 36,
                                              .minSpeed = 80,
                                              .maxSpeed = 140,
                                              .direction = -90,
                                              .spread = 30,
                                              .spin = 90,
                                              .area = {260, 80}});
    return ui::Animate(frost, "Pop");
}

// Coins and text hang from the customer's parent, which must exist, so they stay put while the
// customer walks off.
void ShowPayment(Object& customer, int gold) {
    Object& row = *customer.Parent();
    Burst(row, customer.position + PURSE_AT,
          {.pictures = {"icons/coin"},
           .burst = 5,
           .life = 0.6f,
           .size = 44,
           .minSpeed = 380,
           .maxSpeed = 520,
           .spread = 70,
           .gravity = 1500});
    // The text's point goes through the customer's whole transform, whereas the coins' offset is
    // simply added to its position in the row.
    Object& text = AddRisingText(row, customer.WorldTransform()(PAYMENT_AT), fmt::format("+{}", gold));
    text.Scaled(0.8f).z = layout::CANVAS_WORLD_Z;
    text.Destroy(1);
}

// As a z of 1 puts the frost behind the customer, a z of -1 brings the sparkles forward.
void SparkleAt(Object& slot) {
    Burst(slot, {},
          {.pictures = {"effects/sparkle"},
           .tints = {ui::YELLOW, engine::WHITE},
           .burst = 10,
           .life = 0.45f,
           .size = 56,
           .endScale = 0.4f,
           .minSpeed = 160,
           .maxSpeed = 320})
        .z = -1;
}

void PuffOfAnger(Object& customer) {
    Burst(customer, ABOVE_HEAD,
          {.pictures = {"effects/smoke"},
           .burst = 7,
           .life = 0.9f,
           .size = 70,
           .endScale = 1.5f,
           .minSpeed = 60,
           .maxSpeed = 150,
           .spread = 150});
}

}  // namespace level
