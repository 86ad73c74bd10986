/*
 * Plays a toast for each changed daily task that is still in the list, one after another. The
 * coroutine pairs every record of the temporary list, which holds the old progress, with the
 * current task of the same id and hands both to a new ItemProgressDaily. That toast animates and
 * destroys itself, so the coroutine only spaces them out. The temporary list is cleared and saved
 * at the end.
 */
#include "guidance/tasks/task_toasts.h"

#include "core/data/data_controller.h"

namespace guidance {

using namespace engine;
using core::Data;

namespace {

constexpr float TOAST_GAP = 1.5f, COOLDOWN = 3;
// A toast lives 0.5 + 1 + 0.2 = 1.7 seconds, so with a gap of 1.5 the next one opens while the
// last one is shrinking.
constexpr float START_SCALE = 0.3f, GROW_SECONDS = 0.5f, COUNT_SECONDS = 1, SHRINK_SECONDS = 0.2f;

}  // namespace

void ItemProgressDaily::Init(const TaskRecord& dataTemp, const TaskRecord& current, int id_bg) {
    Object& toast = GetObject().Scaled(START_SCALE);
    const GoalCardView view = BuildGoalCard(toast);
    view.rosette->picture = RosettePicture(id_bg);
    view.icon->picture = TaskIcon(current.ID);
    ShowTaskTexts(view.lines, dataTemp);
    ui::PlaySound("whoosh");

    // Captures copies, because the tween calls it after Init has returned. With a target of 10, a
    // count from 7 to 10 brings up the tick on reaching 10.
    const auto show = [view, target = dataTemp.tiers.front()](int progress) {
        view.lines.progress->Show(progress, target);
        view.tick->SetActive(progress >= target);
    };
    // Sets the old value at once; the count starts only when the toast has grown.
    show(dataTemp.Progress);
    Tweens()
        .Scale(toast, 1, GROW_SECONDS)
        .Eased(Ease::OutBack)
        .Then(Tweens().Count(dataTemp.Progress, current.Progress, COUNT_SECONDS, show))
        .Then(Tweens().Scale(toast, 0, SHRINK_SECONDS).Eased(Ease::OutBack))
        .OnComplete([this] { GetObject().Destroy(); });
}

void TaskToasts::Play() {
    if (!IsShowing()) sequence = Start(IEPlay());
}

Sequence TaskToasts::IEPlay() {
    // Copies of both lists: a claim or a replacement may change them between two toasts.
    const core::TaskProgressList tasks = Data().GetDailyTaskrogressDatas();
    const core::TaskProgressList changes = Data().GetTempDailyTaskProgress();
    place->SetActive(true);
    for (const core::TaskProgressPtr& before : changes) {
        // A change whose task has been replaced matches no slot and gets no toast.
        for (int slot = 0; slot < std::ssize(tasks); ++slot) {
            if (tasks[slot]->ID != before->ID) continue;
            // Between two popups the buttons come back only for an instant, and the toast would play out of sight.
            co_await Until([this] { return Screen().Bounds().Contains(GetObject().WorldPosition()); });
            place->AddChild("task_toast", {}, GOAL_CARD_SIZE)
                .Add<ItemProgressDaily>()
                .Init(*before, *tasks[slot], slot);
            co_await Seconds(TOAST_GAP);
        }
    }
    Data().GetTempDailyTaskProgress().clear();
    Data().SaveData(true);
    // Longer than the 0.2 seconds that the last toast still needs, so the place is not hidden
    // under it.
    co_await Seconds(COOLDOWN);
    place->SetActive(false);
}

}  // namespace guidance
