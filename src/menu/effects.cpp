/*
 * Plays a single burst of sparkles at a target's position, then removes it.
 */
#include "menu/effects.h"

#include "engine/particles.h"

namespace menu {

void SpawnSparkles(engine::Object& target) {
    // The target must have a parent, which is used unchecked.
    engine::Object& burst = target.Parent()->AddChild("sparkles");
    burst.SetWorldPosition(target.WorldPosition());
    burst.Add<engine::Particles>(engine::ParticleStyle{
        .pictures = {"effects/sparkle", "icons/star"}, .burst = 14, .life = 0.7f, .size = 46, .endScale = 0.2f});
    // One second outlasts the particles' life of 0.7.
    burst.Destroy(1);
}

}  // namespace menu
