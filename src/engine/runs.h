#pragma once

// The state behind sequence and tween handles. Only the engine includes this.

#include <vector>

#include "engine/object.h"

namespace engine {

/// Sums of frame times are inexact. Game time forgives that, so that 0.1 s is six frames; real time errs on the late
/// side, because countdowns subtract the whole seconds that a calendar clock says have passed.
inline bool HasElapsed(double elapsed, double length, bool realTime) {
    return length <= 0 || elapsed >= length + (realTime ? 1e-5 : -1e-6);
}

struct SequenceRun {
    explicit SequenceRun(Sequence sequence);

    static void ResumeAllDue();

    /// Runs up to the next wait.
    void Resume();
    void Enter(Sequence& nested);
    void WaitFor(Wait value);
    bool IsDue() const;

    Sequence root;
    std::vector<Sequence::Frame> stack;  ///< the root, then the nested sequences it is inside
    Wait wait{};
    double waitStart = 0;
    long waitFrame = 0;
    std::function<bool()> condition;
    bool goesOn = false;
    bool stopped = false;
};

struct TweenRun {
    static void AdvanceAll();

    void Advance();
    void Begin();
    void Finish();
    /// This link and those after it.
    void End();
    bool IsOrphaned() const { return ownerLife.expired() || (hasTarget && !target); }

    const Entity* owner = nullptr;
    std::weak_ptr<const void> ownerLife;
    Ref<Object> target;
    bool hasTarget = false;

    Action onBegin;
    std::function<void(float)> apply;
    Action onLoop;
    std::vector<Action> onComplete;

    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Loop loopKind = Loop::Restart;
    int loops = 1;
    int loopsDone = 0;
    long firstFrame = 0;
    bool realTime = false;
    bool begun = false;
    bool held = false;
    bool ended = false;
    std::weak_ptr<TweenRun> previous, next;
};

}  // namespace engine
