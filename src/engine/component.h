#pragma once

#include <vector>

#include "engine/entity.h"
#include "engine/sequence.h"
#include "engine/tween.h"

namespace engine {

class Object;
class Painter;

/// One behaviour of an object. Made by `Object::Add`, so its constructor only takes values: anything that needs the
/// object goes in `OnCreate` or later.
class Component : public Entity {
public:
    Object& GetObject() const { return *object; }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no updates, draws nothing and takes no taps; its sequences go on.
    void SetEnabled(bool value);
    /// Enabled, on an object that is active all the way up.
    bool IsRunning() const { return running; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the sequence up to its first wait. The object must be active.
    SequenceHandle Start(Sequence sequence);
    /// Spares tweens and delayed calls.
    void StopAllSequences();

    Tweener Tweens() const { return Tweener(*this); }
    /// Delayed calls, in game time and in real time. They outlast deactivation, but not destruction.
    Tween After(float seconds, Action action) const { return Tweens().After(seconds, std::move(action)); }
    Tween AfterReal(float seconds, Action action) const { return After(seconds, std::move(action)).RealTime(); }

protected:
    /// At once, inside `Object::Add`, whether or not the object is active. Views are built here.
    virtual void OnCreate() {}
    /// Each time the component starts running, at once.
    virtual void OnEnable() {}
    /// Once, before the first update and after the call that created it has returned. Never, if it never runs.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Losing and regaining focus, strictly paired.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnDraw(Painter&) const {}

private:
    friend class Object;
    friend class World;

    // These two are private so that only the engine reaches the empty ones, which is how it learns to skip them.
    virtual void OnUpdate() { updates = false; }
    /// Every 0.02 s of game time.
    virtual void OnFixedUpdate() { fixedUpdates = false; }

    void RefreshRunning();

    Object* object = nullptr;
    std::vector<SequenceHandle> sequences;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool startQueued = false;
    bool started = false;
    bool doomed = false;
    bool updates = true;
    bool fixedUpdates = true;
};

}  // namespace engine
