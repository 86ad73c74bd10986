/*
 * Keeps `running` in step with the component's own switch and its object's active state, and ties
 * its sequences to the world that runs them.
 */
#include "engine/component.h"

#include "engine/log.h"
#include "engine/runs.h"
#include "engine/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::DestroyComponent() {
    if (!std::exchange(doomed, true)) World::Current().QueueDestruction(*this);
}

SequenceHandle Component::Start(Sequence sequence) {
    if (!object->IsActive()) {
        if (!object->IsDoomed()) log::Error("A sequence cannot start on the inactive object {}", object->Path());
        return {};
    }
    const auto run = std::make_shared<SequenceRun>(std::move(sequence));
    World::Current().sequences.push_back(run);
    std::erase_if(sequences, [](const SequenceHandle& handle) { return !handle.IsRunning(); });
    // Listed before the first `Resume`, so a sequence that calls `StopAllSequences` in its opening
    // stretch is stopped too.
    sequences.emplace_back(run);
    run->Resume();
    return SequenceHandle(run);
}

void Component::StopAllSequences() {
    for (SequenceHandle& handle : sequences) handle.Stop();
    sequences.clear();
}

void Component::RefreshRunning() {
    if (!created || running == (enabled && object->IsActive())) return;
    // Flipped before the callbacks, so they see the new state. `startQueued` keeps a component
    // switched off and on again before its start from being queued twice.
    running = !running;
    if (running && !started && !std::exchange(startQueued, true)) World::Current().QueueStart(*this);
    Contain([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
