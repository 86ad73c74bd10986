#pragma once

#include "guidance/tasks/task_rows.h"

namespace guidance {

/// One toast: pops up, counts a daily task up to its new value, and removes itself.
class ItemProgressDaily : public engine::Component {
public:
    void Init(const TaskRecord& dataTemp, const TaskRecord& current, int id_bg);
};

/// Shows a toast for each daily task that has changed since the last ones. It lives beside the task button, since the
/// window itself is inactive while they play.
class TaskToasts : public engine::Component {
public:
    explicit TaskToasts(engine::Object& place) : place(place) {}

    /// Does nothing while `IsShowing`.
    void Play();
    /// Running, or cooling down after the last toast.
    bool IsShowing() const { return sequence.IsRunning(); }

private:
    engine::Sequence IEPlay();

    engine::Ref<engine::Object> place;
    engine::SequenceHandle sequence;
};

}  // namespace guidance
