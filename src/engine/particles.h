#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/random.h"

namespace engine {

struct ParticleStyle {
    std::vector<std::string> pictures;  ///< each particle takes one of them
    std::vector<Color> tints;
    int burst = 0;   ///< emitted whenever the object becomes active
    float rate = 0;  ///< emitted per second
    float life = 1;
    float size = 40;
    float endScale = 1;
    float minSpeed = 100, maxSpeed = 300;
    float direction = 90, spread = 360;  ///< degrees
    float gravity = 0;
    float spin = 0;  ///< at most, in degrees per second
    Vec2 area;       ///< the box they are born in
    bool realTime = false;
};

/// Sparkles, steam and confetti. They draw from their own dice, so decoration never changes how a game goes.
class Particles : public Component {
public:
    explicit Particles(ParticleStyle style) : style(std::move(style)) {}

    void Emit(int count);

    ParticleStyle style;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, rotation, spin;
        int look;
    };

    void OnEnable() override { Emit(style.burst); }
    void OnDisable() override { particles.clear(); }
    void OnUpdate() override;
    void OnDraw(Painter& painter) const override;

    RandomSource dice{1};
    std::vector<Particle> particles;
    float owed = 0;
};

}  // namespace engine
