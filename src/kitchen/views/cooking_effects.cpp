/*
 * Dresses a station by polling it every frame instead of being told of changes. CookingEffects
 * compares the machine's state with the last one it showed, resets its particle rates when they
 * differ, and moves the station's pose each frame. PourEffect follows one glass in the same
 * manner, switching its whole branch of objects on while that spot fills. Both build their objects
 * in OnCreate, which has to run before the first update.
 */
#include "kitchen/views/cooking_effects.h"

#include "engine/world.h"
#include "kitchen/machine.h"

namespace kitchen {

using engine::Object;
using engine::Particles;
using engine::ParticleStyle;

namespace {

// The columns follow the fields of CookingStyle: name, sound, particle, its size, its gravity, and
// whether the food steams. A style without a particle gets a spray source too, but its rate stays
// at 0.
constexpr std::array<CookingStyle, 8> STYLES{{
    {"fry", "sizzle", "stations/spit", 14, 420, true},
    {"grill", "sizzle", "stations/flame", 34, 0, true},
    {"bake", "sizzle", "", 0, 0, true},
    {"steam", "bubble", "stations/wisp", 76, 0, true},
    {"boil", "bubble", "stations/bubble", 24, 0, true},
    {"chop", "chop", "stations/crumb", 18, 420, false},
    {"chill", "pour", "stations/frost", 28, 120, false},
    {"pour", "pour", "", 0, 0, false},
}};

constexpr float SPRAY_RATE = 9, COOKING_STEAM_RATE = 3, RESTING_STEAM_RATE = 1.5f, SMOKE_RATE = 5;
constexpr int GLINTS = 5;
constexpr float PARTICLES_Z = -3;

/// Drifts straight up.
ParticleStyle Rising(std::string_view picture, float size, float life, float endScale) {
    ParticleStyle style;
    style.pictures = {std::string(picture)};
    style.size = size;
    style.life = life;
    style.endScale = endScale;
    style.minSpeed = 50;
    style.maxSpeed = 85;
    style.spread = 25;
    style.area = {70, 16};
    return style;
}

// Weightless particles keep the slow drift of Rising and just start from a wider area. Those with
// gravity are thrown faster and wider, so that they arc and fall: frying, at 420, leaves at 110 to
// 190 instead of 50 to 85.
ParticleStyle Spray(const CookingStyle& cooking) {
    ParticleStyle style = Rising(cooking.particle, cooking.particleSize, 0.55f, 0.6f);
    style.area.x = 90;
    if (cooking.gravity > 0) {
        style.gravity = cooking.gravity;
        style.minSpeed = 110;
        style.maxSpeed = 190;
        style.spread = 80;
    }
    return style;
}

ParticleStyle Glints() {
    ParticleStyle style = Rising("stations/glint", 36, 0.5f, 0.3f);
    style.realTime = true;  // a tutorial freezes the game at this very moment, and they would hide the dish
    style.spread = 360;
    style.minSpeed = 110;
    style.maxSpeed = 170;
    return style;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and
// CookingEffects can hold the style by reference.
const CookingStyle* CookingStyle::Find(std::string_view name) {
    const auto found = std::ranges::find(STYLES, name, &CookingStyle::name);
    return found == STYLES.end() ? nullptr : &*found;
}

CookingEffects::CookingEffects(Machine& machine, const CookingStyle& style, engine::Vec2 foodAt, bool tilts)
    : machine(machine), style(style), foodAt(foodAt), tilts(tilts) {}

void CookingEffects::OnCreate() {
    const auto add = [this](ParticleStyle particles, float above) -> Particles& {
        Object& source = GetObject().AddChild("particles", foodAt + engine::Vec2{0, above});
        source.z = PARTICLES_Z;
        return source.Add<Particles>(std::move(particles));
    };
    spray = add(Spray(style), 0);
    steam = add(Rising("stations/wisp", 54, 1.1f, 1.3f), 40);
    smoke = add(Rising("stations/soot", 40, 1.3f, 1.8f), 35);
    glints = add(Glints(), 0);
}

void CookingEffects::OnUpdate() {
    // Rates need setting only on a change, whereas the pose depends on the time and has to move
    // every frame.
    if (machine->State() != shown) OnStateChanged();
    Move();
}

void CookingEffects::OnStateChanged() {
    // The exchange stores the new state and yields the old one, so both are known from here on.
    const bool wasWorking = std::exchange(shown, machine->State()) == MachineStates::Working;
    const bool isWorking = shown == MachineStates::Working;
    // Leaving Working by whatever way sets off the glints, except at a station that tilts.
    if (wasWorking && !tilts) glints->Emit(GLINTS);
    spray->style.rate = isWorking && !style.particle.empty() ? SPRAY_RATE : 0;
    // A steaming style gives 3 while working, 1.5 once completed and 0 in other states; when
    // burned, the smoke takes its place.
    const float steamRate = isWorking ? COOKING_STEAM_RATE : shown == MachineStates::Completed ? RESTING_STEAM_RATE : 0;
    steam->style.rate = style.steams ? steamRate : 0;
    smoke->style.rate = shown == MachineStates::Burned ? SMOKE_RATE : 0;
}

void CookingEffects::Move() {
    constexpr float TILT_DEGREES = 28, TILT_SPEED = 14, RUMBLE_SPEED = 22, RUMBLE = 0.012f;
    engine::Pose& pose = GetObject().pose;
    const bool isWorking = shown == MachineStates::Working;
    if (tilts) {
        // Covers a share of the remaining angle: a frame of 1/60 s takes about 0.23 of it, so from
        // 0 to 28 degrees the first step is about 6.5. The clamp stops a long frame from
        // overshooting, as 0.1 s would give 1.4.
        const float share = engine::Clamp01(TILT_SPEED * engine::Time().delta);
        pose.rotation = engine::Lerp(pose.rotation, isWorking ? TILT_DEGREES : 0, share);
    } else {
        // Swings the height between 0.988 and 1.012, and puts it back to exactly 1 when work ends,
        // so no squash is left over.
        pose.scale.y = isWorking ? 1 + RUMBLE * float(std::sin(engine::Time().game * RUMBLE_SPEED)) : 1;
    }
}

PourEffect::PourEffect(Machine& machine, int spot, std::string drinkPicture, engine::Color color, float spoutHeight)
    : machine(machine), spot(spot), drinkPicture(std::move(drinkPicture)), color(color), spoutHeight(spoutHeight) {}

void PourEffect::OnCreate() {
    constexpr float STREAM_WIDTH = 10, STREAM_BOTTOM = -20;
    constexpr float EMPTY_GLASS_ALPHA = 0.3f;

    pour = GetObject().AddChild("pour");
    Object& glass = pour->AddChild("glass");
    glass.Add<engine::Image>(drinkPicture);
    // This faint copy stands for the empty glass; the same picture, at full strength, fills up
    // over it.
    glass.alpha = EMPTY_GLASS_ALPHA;
    // The stream reaches from the spout down to 20 below the glass's centre. With a spout at 100
    // it is 120 high and centred at 40, so it covers -20 to 100.
    stream =
        pour->AddChild("stream", {0, (spoutHeight + STREAM_BOTTOM) / 2}, {STREAM_WIDTH, spoutHeight - STREAM_BOTTOM});
    stream->Add<engine::Box>(engine::BoxStyle{.top = color, .radius = STREAM_WIDTH / 2});
    drink = pour->AddChild("drink").Add<engine::Image>(drinkPicture);
    pour->SetActive(false);
}

void PourEffect::OnUpdate() {
    constexpr float RIPPLE_SPEED = 30, RIPPLE = 0.2f;
    const bool isFilling = machine->IsFilling(spot);
    if (isFilling != pour->IsActiveSelf()) pour->SetActive(isFilling);
    if (!isFilling) return;
    const bool isWorking = machine->State() == MachineStates::Working;
    // A spot can still count as filling when the machine is not working; the drink then stands
    // full and the stream is squeezed to no width.
    drink->fill = {engine::Fill::Kind::BottomToTop, isWorking ? machine->CookingProgress() : 1};
    stream->pose.scale.x = isWorking ? 1 + RIPPLE * float(std::sin(engine::Time().game * RIPPLE_SPEED)) : 0;
}

}  // namespace kitchen
