/*
 * Drives coroutines that pause on timed waits, frame counts, conditions or one another. A run
 * keeps a stack of frames, the innermost on top, and resumes only the top one. Each `co_await`
 * records in the run, through the promise, what to wait for; `ResumeAllDue` then polls the runs of
 * the world and resumes those that are due.
 */
#include "engine/sequence.h"

#include "engine/runs.h"
#include "engine/world.h"

namespace engine {

bool SequenceHandle::IsRunning() const {
    const auto locked = run.lock();
    return locked && !locked->stopped;
}

void SequenceHandle::Stop() {
    if (const auto locked = run.lock()) locked->stopped = true;
}

std::suspend_always Sequence::Promise::await_transform(Wait wait) {
    run->WaitFor(wait);
    return {};
}

std::suspend_always Sequence::Promise::await_transform(Sequence& nested) {
    run->Enter(nested);
    return {};
}

std::suspend_always Sequence::Promise::await_transform(const SequenceHandle& other) {
    return WaitUntil([other] { return !other.IsRunning(); });
}

// Waiting for the next frame first keeps `IsDue` from checking again in this one. A condition that
// already holds sets `goesOn`, so `Resume` carries on without a pause.
std::suspend_always Sequence::Promise::WaitUntil(std::function<bool()> condition) {
    run->WaitFor(NextFrame());
    run->goesOn = condition();
    run->condition = std::move(condition);
    return {};
}

SequenceRun::SequenceRun(Sequence sequence) : root(std::move(sequence)) {
    Enter(root);
}

void SequenceRun::Enter(Sequence& nested) {
    goesOn = true;
    // A nested sequence that has already finished is not pushed; `goesOn` then resumes the
    // awaiting one at once.
    if (nested.frame.done()) return;
    nested.frame.promise().run = this;
    stack.push_back(nested.frame);
}

void SequenceRun::WaitFor(Wait value) {
    wait = value;
    waitStart = wait.kind == Wait::Kind::RealTime ? Time().real : Time().game;
    waitFrame = Time().frame;
}

bool SequenceRun::IsDue() const {
    const Clocks& time = Time();
    // Comes before every kind of wait, so even 0 seconds last a frame. `Frames(3)` begun at frame
    // 10 is due at frame 13.
    if (time.frame == waitFrame) return false;
    if (condition) return condition();
    if (wait.kind == Wait::Kind::Frames) return double(time.frame - waitFrame) >= wait.amount;
    const bool realTime = wait.kind == Wait::Kind::RealTime;
    return HasElapsed((realTime ? time.real : time.game) - waitStart, wait.amount, realTime);
}

void SequenceRun::Resume() {
    do {
        goesOn = false;
        // A leftover condition would take precedence over the next timed wait in `IsDue`.
        condition = nullptr;
        const Sequence::Frame frame = stack.back();
        frame.resume();
        if (!frame.done()) continue;
        stack.pop_back();
        goesOn = true;
        if (stack.empty()) stopped = true;
        // An exception ends the whole run: the sequences that await this one are not resumed to
        // catch it.
        if (const std::exception_ptr failure = frame.promise().failure) {
            stopped = true;
            Contain([&] { std::rethrow_exception(failure); });
        }
    } while (goesOn && !stopped);
}

void SequenceRun::ResumeAllDue() {
    auto& runs = World::Current().sequences;
    // Goes by index, as a resumed sequence may start others and grow the list.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SequenceRun& run = *runs[i];
        if (run.stopped) continue;
        bool checked = false;
        Contain([&] {
            if (run.IsDue()) run.Resume();
            checked = true;
        });
        if (!checked) run.stopped = true;  // a condition that fails would fail on every frame
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

}  // namespace engine
