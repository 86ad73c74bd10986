/*
 * Flies a picture from the middle of the screen to a target. FlyIcon spawns the icon and hands it
 * to IMove, which moves it along a quadratic curve and destroys it just after it arrives, so a
 * caller must not hold on to it.
 */
#include "economy/rewards/icon_flight.h"

#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

constexpr float ICON_SIZE = 110;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float LINGER_SECONDS = 0.05f;
constexpr float MAX_SWERVE = 6 * UNIT;

}  // namespace

Object& SpawnFlyingIcon(Object& parent, std::string picture) {
    Object& icon = ui::Icon(parent, std::move(picture), {}, ICON_SIZE).GetObject().Named("flying_icon");
    icon.z = -1;
    return icon;
}

void FlyIcon(Object& parent, std::string picture, Object& target) {
    IMove(SpawnFlyingIcon(parent, std::move(picture)), target, 1);
}

void IMove(Object& icon, Object& target, float speed) {
    const Vec2 start = icon.WorldPosition();
    // Drawn once for each flight, so the curve does not shake, and never above 0, so it bends to
    // the left.
    const float swerve = Random().Range(-MAX_SWERVE, 0.f);
    const auto move = [&icon, goal = Ref(target), start, swerve](float t) {
        // If the target is destroyed on the way, the icon stops where it is and is still removed
        // at the end.
        if (!goal) return;
        const Vec2 end = goal->WorldPosition();
        const Vec2 control{(start.x + end.x) / 2 + swerve, (start.y + end.y) / 3};
        icon.SetWorldPosition(QuadraticCurve(start, control, end, t));
    };
    const Tweener tweens(icon);
    // A speed of 2 halves the flight to 0.25 seconds; the speed must be above 0.
    tweens.Value(0, 1, FLIGHT_SECONDS / speed, move)
        .Eased(Ease::Linear)
        .Then(tweens.After(LINGER_SECONDS, [&icon] { icon.Destroy(); }).RealTime());
}

}  // namespace economy
