#include "core/timer.h"

#include "engine/object.h"

namespace core::Timer {
namespace {

// Sequences take their owner first.
engine::Sequence DoTask(engine::Component&, float delay, Task task) {
    co_await engine::Seconds(delay);
    task();
}

}  // namespace

void Schedule(engine::Component& owner, float delay, Task task) {
    if (delay == 0) return task();
    owner.Start(DoTask(owner, delay, std::move(task)));
}

}  // namespace core::Timer
