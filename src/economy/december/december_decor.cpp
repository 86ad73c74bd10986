/*
 * Puts the winter scenery on a screen and shows it only if this run wears the December look.
 * AddDecemberDecor builds the scenery in any season under one parent, and ChristmasDecor then
 * switches that parent on or off. The clouds move by themselves.
 */
#include "economy/december/december_decor.h"

#include "economy/december/christmas_event_config.h"
#include "engine/particles.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

void ChristmasDecor::OnCreate() {
    const auto* config = ChristmasEventConfig::TryInstance();
    // Without the config service, or before its record is read, the ordinary objects are shown.
    const bool isDecember = config && config->IsActiveChristmas();
    for (const auto& object : listDecorNoel) SetActive(object, isDecember);
    for (const auto& object : listDefaul) SetActive(object, !isDecember);
}

void CloudMovementController::OnUpdate() {
    constexpr float EDGE = 15 * UNIT;
    float& x = GetObject().position.x;
    // Past the left edge the cloud jumps to the right one, 30 units away: at a speed of 0.25 a
    // crossing takes 120 seconds, at 0.35 about 86.
    x = x > -EDGE ? x - speed * UNIT * Time().delta : EDGE;
}

Object& AddDecemberDecor(Object& screen) {
    constexpr int SWAGS = 6;
    constexpr float SWAG_WIDTH = 400;
    Object& decor = screen.AddChild("december_decor").FillParent();
    ui::Picture(decor, "economy/snow_cloud", {-500, 400}).GetObject().Add<CloudMovementController>(0.25f);
    ui::Picture(decor, "economy/snow_cloud", {700, 430}).GetObject().Add<CloudMovementController>(0.35f);
    for (int i = 0; i < SWAGS; ++i) {
        ui::Picture(decor, "economy/garland", {ui::RowX(i, SWAGS, SWAG_WIDTH), -50}).GetObject().Anchored(anchor::TOP);
    }
    // The flakes start along a flat strip as wide as the widest screen. With a rate of 6 and a
    // life of 9 about 54 exist at once, and each travels between 810 and 1350 before it ends.
    decor.AddChild("snow", {0, 600})
        .Add<Particles>(ParticleStyle{.pictures = {"economy/snowflake"},
                                      .rate = 6,
                                      .life = 9,
                                      .size = 30,
                                      .minSpeed = 90,
                                      .maxSpeed = 150,
                                      .direction = 265,
                                      .spread = 25,
                                      .spin = 60,
                                      .area = {ScreenMetrics::MAX_WIDTH, 0}});
    // Added to the screen and not to the decor, so the component is not part of what it hides. No
    // list of replaced objects is given, so outside December nothing else changes.
    screen.Add<ChristmasDecor>(ChristmasDecor::Objects{decor});
    return decor;
}

}  // namespace economy
