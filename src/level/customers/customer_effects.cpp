#include "level/customers/customer_effects.h"

#include "engine/particles.h"
#include "level/hud/hud_view.h"
#include "level/level_scene.h"
#include "ui/kit.h"

namespace level {

engine::Object& AddFrost(engine::Object& customer, engine::Vec2 at) {
    engine::Object& frost = customer.AddChild("frost", at);
    ui::Animate(ui::Picture(frost, "level/frost").GetObject(), "Spin");
    return ui::Animate(frost, "Pop");
}

void ShowPayment(engine::Object& customer, int gold) {
    engine::Object& text =
        AddRisingText(*customer.Parent(), customer.WorldPosition() + engine::Vec2{96, 40}, fmt::format("+{}", gold));
    text.Scaled(0.8f).z = layout::CANVAS_WORLD_Z;
    text.Destroy(1);
}

void PuffOfAnger(engine::Object& customer) {
    engine::Object& puff = customer.AddChild("anger", {0, 320});
    puff.Add<engine::Particles>(engine::ParticleStyle{.pictures = {"effects/smoke"},
                                                      .burst = 7,
                                                      .life = 0.9f,
                                                      .size = 70,
                                                      .endScale = 1.5f,
                                                      .minSpeed = 60,
                                                      .maxSpeed = 150,
                                                      .spread = 150});
    puff.Destroy(1);
}

}  // namespace level
