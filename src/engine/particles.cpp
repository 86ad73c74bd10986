/*
 * Moves short-lived pictures and fades them by age. An update ages and moves the particles, drops
 * the expired ones and only then emits what the rate owes, so those new ones first move in the
 * next update.
 */
#include "engine/particles.h"

#include "engine/draw_list.h"
#include "engine/world.h"

namespace engine {

void Particles::Emit(int count) {
    const auto within = [this](float span) { return dice.Range(-span / 2, span / 2); };
    for (int i = 0; i < count; ++i) {
        // The spread lies evenly about the direction: 90 with a spread of 40 gives 70 to 110
        // degrees.
        const Affine heading = Affine::Of({}, style.direction + within(style.spread));
        particles.push_back({.position = {within(style.area.x), within(style.area.y)},
                             .velocity = heading({dice.Range(style.minSpeed, style.maxSpeed), 0}),
                             .age = 0,
                             .rotation = style.spin == 0 ? 0 : within(360),
                             .spin = within(2 * style.spin),
                             .look = dice.Range(0, 1 << 20)});
    }
}

void Particles::OnUpdate() {
    const float seconds = style.realTime ? Time().realDelta : Time().delta;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= style.life; });
    // The fraction is carried over: at a rate of 30 and 60 updates a second, 0.5 is owed each
    // time, so one particle comes every second update.
    owed += style.rate * seconds;
    Emit(int(owed));
    owed -= std::floor(owed);
}

void Particles::OnDraw(Painter& painter) const {
    if (style.pictures.empty()) return;
    for (const Particle& particle : particles) {
        const float progress = particle.age / style.life;
        const float scale = Lerp(1, style.endScale, progress);
        // Fades in over the first eighth of the life and out over the last third: at 0.9 the alpha
        // is 0.3.
        const float alpha = std::min({progress * 8, 1.f, (1 - progress) * 3});
        const auto look = std::size_t(particle.look);
        // The remainder picks the picture and the quotient the tint, so that they vary separately:
        // with 3 pictures and 2 tints, a look of 7 takes picture 1 and tint 0.
        const Color tint = style.tints.empty() ? WHITE : style.tints[look / style.pictures.size() % style.tints.size()];
        painter.Draw(PictureShape{.name = style.pictures[look % style.pictures.size()],
                                  .size = {style.size, style.size},
                                  .tint = tint},
                     Affine::Of(particle.position, particle.rotation, {scale, scale}), alpha);
    }
}

}  // namespace engine
