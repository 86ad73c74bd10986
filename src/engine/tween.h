#pragma once

#include <vector>

#include "engine/easing.h"
#include "engine/entity.h"
#include "engine/geometry.h"

namespace engine {

class Object;
struct TweenRun;

enum class Loop { Restart, Yoyo };

/// A running tween or delayed call. Dropping the handle does not stop it; a handle to a finished one does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenRun> run) : run(std::move(run)) {}

    /// `Ease::OutQuad` unless set.
    Tween Eased(Ease ease);
    Tween Delayed(float seconds);
    /// Runs whatever the time scale is.
    Tween RealTime(bool realTime = true);
    Tween Loops(int count, Loop kind = Loop::Restart);
    Tween OnComplete(Action action);
    /// Holds `next` until this one completes, and returns it. Killing a link kills those after it, and killing the
    /// last link kills the whole chain, so either end serves as the chain's handle. `next` inherits `RealTime`.
    Tween Then(Tween next);

    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill();
    /// Jumps to the end and completes.
    void Complete();

private:
    std::weak_ptr<TweenRun> run;
};

/// Makes tweens that end when their owner or their target is destroyed (deactivating either does not stop them).
/// Each reads its start value when it begins, after any delay.
///
///     Tweens().Scale(*icon, 1.2f, 0.1f).Then(Tweens().Scale(*icon, 1, 0.1f)).OnComplete([this] { Done(); });
class Tweener {
public:
    explicit Tweener(const Entity& owner) : owner(owner) {}

    Tween Value(float from, float to, float seconds, std::function<void(float)> apply) const;
    /// Counts through whole numbers.
    Tween Count(int from, int to, float seconds, std::function<void(int)> apply) const;

    /// In the parent's coordinates.
    Tween Move(Object& target, Vec2 to, float seconds) const;
    Tween MoveWorld(Object& target, Vec2 to, float seconds) const;
    /// A smooth curve through world points.
    Tween Path(Object& target, std::vector<Vec2> points, float seconds) const;
    /// Hops to a world point.
    Tween Jump(Object& target, Vec2 to, float height, int hops, float seconds) const;
    Tween Scale(Object& target, Vec2 to, float seconds) const;
    Tween Scale(Object& target, float to, float seconds) const { return Scale(target, Vec2{to, to}, seconds); }
    /// Turns all the way to `degrees`, so 720 is two turns.
    Tween Rotate(Object& target, float degrees, float seconds) const;
    /// The alpha of the object and all below it.
    Tween Fade(Object& target, float to, float seconds) const;
    /// Swells by `amount` and settles, without touching the object's own scale.
    Tween Punch(Object& target, float amount = 0.2f, float seconds = 0.25f) const;
    /// Shakes sideways, without touching the object's own position.
    Tween Shake(Object& target, float distance = 14, float seconds = 0.35f) const;

    /// A delayed call; with no action, a pause in a chain.
    Tween After(float seconds, Action action = {}) const;
    /// A repeating call, first after `first` seconds. It never fires early.
    Tween Every(float first, float period, Action action) const;

    /// Kills every tween and call of the owner.
    void KillAll() const;

private:
    const Entity& owner;
};

/// Kills every tween that moves, scales, turns or fades `target`, whoever owns it. For pooled objects.
void KillTweensOf(Object& target);

}  // namespace engine
