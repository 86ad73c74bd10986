/*
 * Animates values over time and makes delayed and repeating calls. `Launch` adds a run to the
 * world's list, `AdvanceAll` moves each one on and drops those that ended, and a `Tween` is a weak
 * handle whose methods do nothing once its run is gone. Chained runs link to each other weakly; a
 * later link is held until `Finish` of the one before releases it. Movement reaches the target
 * through `apply`, called with the eased progress.
 */
#include "engine/tween.h"

#include <numbers>

#include "engine/runs.h"
#include "engine/world.h"

namespace engine {
namespace {

// Links that have finished and been dropped no longer lock, so this gives the earliest link that
// still exists.
std::shared_ptr<TweenRun> HeadOf(std::shared_ptr<TweenRun> link) {
    while (auto previous = link->previous.lock()) link = std::move(previous);
    return link;
}

std::shared_ptr<TweenRun> Launch(const Entity& owner, Object* target, float seconds, std::function<void(float)> apply) {
    auto run = std::make_shared<TweenRun>();
    run->owner = &owner;
    run->ownerLife = owner.Life();
    run->target = target;
    run->hasTarget = target != nullptr;
    run->duration = seconds;
    run->apply = std::move(apply);
    // `Advance` adds no time in this frame, since the frame's delta covers time before the launch.
    run->firstFrame = Time().frame;
    World::Current().tweens.push_back(run);
    return run;
}

/// A tween of `target` that goes from whatever `read` gives when it begins.
template <class Read, class Apply>
Tween From(const Entity& owner, Object& target, float seconds, Read read, Apply apply) {
    // Shared by the two callbacks: `onBegin` stores the start value and `apply` reads it, so
    // `Begin` must run before the first `apply`.
    auto from = std::make_shared<decltype(read())>();
    const auto run = Launch(owner, &target, seconds, [from, apply](float t) { apply(*from, t); });
    run->onBegin = [from, read] { *from = read(); };
    return Tween(run);
}

template <class Value>
Tween Field(const Entity& owner, Object& target, Value& field, Value to, float seconds) {
    // At `t == 1` the exact target is stored, as interpolation could miss it by a rounding error.
    return From(
        owner, target, seconds, [&field] { return field; },
        [&field, to](Value from, float t) { field = t == 1 ? to : Lerp(from, to, t); });
}

template <class Place>
Tween Travel(const Entity& owner, Object& target, float seconds, Place place) {
    return From(
        owner, target, seconds, [&target] { return target.WorldPosition(); },
        [&target, place](Vec2 from, float t) { target.SetWorldPosition(place(from, t)); });
}

/// A Catmull-Rom curve from `start` through `points`.
Vec2 AlongPath(Vec2 start, const std::vector<Vec2>& points, float t) {
    const int count = int(points.size());
    // Point 0 is the start, and indices beyond either end repeat the end point, which gives the
    // first and last legs their missing neighbours.
    const auto at = [&](int i) { return i <= 0 || count == 0 ? start : points[std::min(i, count) - 1]; };
    // With two points, t = 0.75 falls in leg 1 at u = 0.5. At t = 1 the clamp keeps leg 1 with u =
    // 1, which lands on the last point.
    const int leg = std::clamp(int(t * float(count)), 0, std::max(count - 1, 0));
    const float u = t * float(count) - float(leg);
    const Vec2 p0 = at(leg - 1), p1 = at(leg), p2 = at(leg + 1), p3 = at(leg + 2);
    return p1 + ((p2 - p0) + ((p0 * 2 - p1 * 5 + p2 * 4 - p3) + (p1 * 3 - p0 - p2 * 3 + p3) * u) * u) * (u / 2);
}

}  // namespace

void TweenRun::AdvanceAll() {
    auto& runs = World::Current().tweens;
    // Goes by index, as callbacks may launch tweens and grow the list. Ended runs are erased only
    // after the loop, so the indices hold.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        TweenRun& run = *runs[i];
        if (run.IsOrphaned()) run.End();
        if (run.ended || run.held) continue;
        bool advanced = false;
        Contain([&] {
            run.Advance();
            advanced = true;
        });
        if (!advanced) run.End();
    }
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

void TweenRun::Advance() {
    const Clocks& time = Time();
    const bool isFirstFrame = time.frame == firstFrame;
    if (!isFirstFrame) elapsed += realTime ? time.realDelta : time.delta;
    if (!begun) {
        if (!HasElapsed(elapsed, delay, realTime)) return;
        // Time beyond the delay counts towards the duration: a delay of 0.5 passed at 0.52 starts
        // at 0.02. A real-time repeating call starts from 0 instead, so that a long frame does not
        // shorten its next interval.
        elapsed = realTime && onLoop ? 0 : elapsed - delay;
        Begin();
        // `onBegin` may run a caller's action, which can kill this very tween.
        if (ended) return;
    }
    if (!isFirstFrame && HasElapsed(elapsed, duration, realTime)) {
        // `FOREVER` is negative, so counting up does not reach it.
        if (++loopsDone == loops) return Finish();
        const bool carriesOver = duration > 0 && !(realTime && onLoop);
        // With a duration of 0.5, an elapsed 1.2 leaves 0.2. However long the frame was, it counts
        // as one loop and one call.
        elapsed = carriesOver ? std::fmod(std::max(elapsed - duration, 0.0), duration) : 0;
        if (onLoop) onLoop();
    }
    if (!apply) return;
    const float progress = duration > 0 ? float(elapsed / duration) : 1;
    const bool backwards = loopKind == Loop::Yoyo && loopsDone % 2 == 1;
    // Progress is reversed before easing, so the way back retraces the same curve: 0.25 of the way
    // back gives the value of 0.75 on the way out.
    apply(Eased(ease, backwards ? 1 - progress : progress));
}

void TweenRun::Begin() {
    begun = true;
    if (onBegin) onBegin();
}

void TweenRun::Finish() {
    // Set before any callback runs, so the tween already counts as inactive in its own completion
    // actions.
    ended = true;
    // An even number of yoyo loops ends back at the start, so two loops finish at 0 and three at
    // 1.
    if (apply) apply(loopKind == Loop::Yoyo && loops % 2 == 0 ? 0 : 1);
    if (const auto following = next.lock()) {
        following->held = false;
        following->firstFrame = Time().frame;
    }
    // The list is moved out first, so an action that adds another does not change the list being
    // walked. The next link is already released, so it goes on even if an action throws.
    for (const Action& action : std::exchange(onComplete, {})) action();
}

void TweenRun::End() {
    // A finished run has released its follower, so ending it again must not end that one too.
    if (std::exchange(ended, true)) return;
    if (const auto following = next.lock()) following->End();
}

Tween Tween::Eased(Ease ease) {
    if (const auto locked = run.lock()) locked->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) {
    // Delays add up: 0.2 and then 0.3 make 0.5.
    if (const auto locked = run.lock()) locked->delay += seconds;
    return *this;
}

Tween Tween::RealTime(bool realTime) {
    if (const auto locked = run.lock()) {
        for (auto link = HeadOf(locked); link; link = link->next.lock()) link->realTime = realTime;
    }
    return *this;
}

Tween Tween::Loops(int count, Loop kind) {
    if (const auto locked = run.lock()) {
        // A count of 0 would be passed by the first increment in `Advance` and repeat without end.
        locked->loops = count == 0 ? 1 : count;
        locked->loopKind = kind;
    }
    return *this;
}

Tween Tween::OnComplete(Action action) {
    if (const auto locked = run.lock(); locked && action) locked->onComplete.push_back(std::move(action));
    return *this;
}

Tween Tween::Then(Tween next) {
    const auto first = run.lock(), last = next.run.lock();
    // With nothing left to wait for, `next` is not held and runs on its own.
    if (!first || first->ended || !last) return next;
    // `next` may itself be the end of a chain, so its head is what gets held. Returning `next`
    // lets a further `Then` append at the end.
    const auto second = HeadOf(last);
    second->held = true;
    second->previous = first;
    first->next = second;
    return first->realTime ? next.RealTime() : next;
}

bool Tween::IsActive() const {
    const auto locked = run.lock();
    return locked && !locked->ended && !locked->IsOrphaned();
}

void Tween::Kill() {
    const auto locked = run.lock();
    if (!locked) return;
    for (auto link = HeadOf(locked); link; link = link->next.lock()) link->ended = true;
}

void Tween::Complete() {
    const auto locked = run.lock();
    if (!locked) return;
    for (auto link = HeadOf(locked); link; link = link->next.lock()) {
        if (link->ended || link->IsOrphaned()) continue;
        // Links complete in order, so each one reads its start value after the one before has
        // reached its end.
        if (!link->begun) link->Begin();
        link->Finish();
    }
}

Tween Tweener::Value(float from, float to, float seconds, std::function<void(float)> apply) const {
    return Tween(Launch(owner, nullptr, seconds,
                        [=, apply = std::move(apply)](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }));
}

Tween Tweener::Count(int from, int to, float seconds, std::function<void(int)> apply) const {
    // Computed in double, as `to - from` could overflow an int. From 0 to 10, t = 0.26 gives 2.6
    // and reports 3.
    return Value(0, 1, seconds,
                 [=, apply = std::move(apply)](float t) { apply(int(std::lround(from + (double(to) - from) * t))); });
}

Tween Tweener::Move(Object& target, Vec2 to, float seconds) const {
    return Field(owner, target, target.position, to, seconds);
}

Tween Tweener::MoveWorld(Object& target, Vec2 to, float seconds) const {
    return Travel(owner, target, seconds, [to](Vec2 from, float t) { return Lerp(from, to, t); });
}

Tween Tweener::Path(Object& target, std::vector<Vec2> points, float seconds) const {
    return Travel(owner, target, seconds,
                  [points = std::move(points)](Vec2 from, float t) { return AlongPath(from, points, t); });
}

Tween Tweener::Jump(Object& target, Vec2 to, float height, int hops, float seconds) const {
    const auto place = [=](Vec2 from, float t) {
        const float hop = std::fmod(t * float(hops), 1.f);
        // `4 * hop * (1 - hop)` is 0 at both ends of a hop and 1 in the middle. With two hops, t =
        // 0.25 is the top of the first; at t = 1 the height is 0 again.
        return Lerp(from, to, t) + Vec2{0, 4 * height * hop * (1 - hop)};
    };
    return Travel(owner, target, seconds, place).Eased(Ease::Linear);
}

Tween Tweener::Scale(Object& target, Vec2 to, float seconds) const {
    return Field(owner, target, target.scale, to, seconds);
}

Tween Tweener::Rotate(Object& target, float degrees, float seconds) const {
    return Field(owner, target, target.rotation, degrees, seconds);
}

Tween Tweener::Fade(Object& target, float to, float seconds) const {
    return Field(owner, target, target.alpha, to, seconds);
}

Tween Tweener::Punch(Object& target, float amount, float seconds) const {
    return Tween(Launch(owner, &target, seconds, [&target, amount](float t) {
        // The scale is 1 at both ends and peaks at t = 0.5, where an amount of 0.2 gives 1.2. The
        // pose is thus left neutral on completion.
        const float scale = 1 + amount * 4 * t * (1 - t);
        target.pose.scale = {scale, scale};
    }));
}

Tween Tweener::Shake(Object& target, float distance, float seconds) const {
    const auto apply = [&target, distance](float t) {
        // Three full swings that shrink to nothing at t = 1; linear easing keeps them evenly
        // timed.
        target.pose.position.x = distance * (1 - t) * std::sin(t * 6 * std::numbers::pi_v<float>);
    };
    return Tween(Launch(owner, &target, seconds, apply)).Eased(Ease::Linear);
}

Tween Tweener::After(float seconds, Action action) const {
    // There is nothing to apply, so the duration itself is the delay. `OnComplete` ignores an
    // empty action, which leaves a plain pause.
    return Tween(Launch(owner, nullptr, seconds, {})).OnComplete(std::move(action));
}

Tween Tweener::Every(float first, float period, Action action) const {
    const auto run = Launch(owner, nullptr, period, {});
    run->delay = first;
    run->loops = Tween::FOREVER;
    run->onLoop = std::move(action);
    // The first call comes from `Begin`, after `first` seconds, and the later ones from the loop
    // in `Advance`. The raw pointer is deliberate: a shared one stored inside its own run would
    // keep it alive for good.
    run->onBegin = [self = run.get()] { self->onLoop(); };
    return Tween(run);
}

void Tweener::KillAll() const {
    for (const auto& run : World::Current().tweens) {
        // `End` also ends the links that follow, whoever owns them. Entries stay in the list until
        // `AdvanceAll` erases them, so a callback within that loop can call this.
        if (run->owner == &owner) run->End();
    }
}

void KillTweensOf(Object& target) {
    for (const auto& run : World::Current().tweens) {
        if (run->target.Get() == &target) run->End();
    }
}

}  // namespace engine
