/*
 * Runs the achievements tab with its two lists, and the popup that celebrates a tier. The tab
 * builds its view on creation, fills the lists on first showing and sorts them at each showing; a
 * row calls `SortList` again after its reward is claimed. The popup's `Show` opens it, sets text
 * and skin, and starts the trophy's animation as a coroutine.
 */
#include "guidance/tasks/achivement_panel_controller.h"

#include "core/data/data_controller.h"
#include "engine/rig.h"
#include "engine/scroll_view.h"
#include "guidance/tasks/item_achievement.h"

namespace guidance {

using namespace engine;
using core::TypeAchievement;

namespace {

// The index is the level: 1 gives silver.
constexpr std::array SKINS{"bronze", "silver", "gold"};
constexpr float TROPHY_START_SCALE = 0.3f, TROPHY_GROW_SECONDS = 0.5f, CELEBRATION_SECONDS = 1;

}  // namespace

void AchivementPanelController::OnCreate() {
    view = BuildAchievementTabView(GetObject());
    // One button reports both changes: switched on it shows the general list, switched off the
    // dishes.
    view.btnGeneral->onValueChanged.Connect(*this, [this](bool isOn) { Activate(isOn); });
    ActiveGeneral();
}

void AchivementPanelController::OnEnable() {
    // `exchange` returns the old value, so rows are made once; a second pass would double them.
    if (!std::exchange(hasRows, true)) {
        InitTypeDishes();
        InitTypeGeneral();
    }
    SortListGeneral();
    SortListDishes();
}

ScrollView& AchivementPanelController::ListOf(TypeAchievement kind) const {
    return kind == TypeAchievement::Dishes ? *view.obj_Dishes : *view.obj_General;
}

void AchivementPanelController::InitType(TypeAchievement kind) {
    for (const core::TaskProgressPtr& record : core::Data().GetAchievementByType(kind)) {
        const AchievementRowView row = BuildAchievementRowView(ListOf(kind), record->ID);
        row.root->Add<ItemAchievement>(record, row);
    }
}

void AchivementPanelController::Activate(bool general) {
    SetActive(view.obj_General, general);
    SetActive(view.obj_Dishes, !general);
    // Set silently, so that the handler from `OnCreate` does not call back into this method.
    view.btnGeneral->SetOnSilently(general);
    view.btnDishes->SetOnSilently(!general);
}

void AchivementPanelController::SortList(TypeAchievement kind) {
    ScrollView& list = ListOf(kind);
    std::vector<ItemAchievement*> rows = list.Content().GetAllInChildren<ItemAchievement>();
    // `false` sorts before `true`, and the negated progress puts 0.8 ahead of 0.3. Rows with equal
    // keys keep their order.
    std::ranges::stable_sort(rows, {}, [](const ItemAchievement* row) {
        return std::tuple(!row->IsUnlock(), row->IsFinished(), -row->Record().GetProgress());
    });
    // Bringing the rows to the front one by one leaves them in sorted order, which must be done
    // before the list is arranged.
    for (ItemAchievement* row : rows) row->GetObject().BringToFront();
    ui::ArrangeList(list, TASK_ROW_GAP, TASK_ROW_GAP / 2);
}

void PopupShowAchievement::OnCreate() {
    view = BuildAchievementPopupView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    appearSound = "fanfare";
}

void PopupShowAchievement::Show(std::string nameAchievement, int level) {
    Open();
    view.txt_NameAchievement->Set(std::move(nameAchievement));
    SetSkin(level);
    Start(IEShow());
}

void PopupShowAchievement::SetSkin(int levelSkin) {
    if (levelSkin >= 0 && levelSkin < std::ssize(SKINS)) view.animAchievement->SetSkin(SKINS[levelSkin]);
}

// The trophy grows for 0.5 of the 1 second waited, so it has its full size before the idle
// animation starts.
Sequence PopupShowAchievement::IEShow() {
    Tweens().Scale(view.animAchievement->GetObject().Scaled(TROPHY_START_SCALE), 1, TROPHY_GROW_SECONDS).Eased(Ease::OutBack);
    view.animAchievement->Play("active", false);
    co_await Seconds(CELEBRATION_SECONDS);
    view.animAchievement->Play("idle", true);
}

}  // namespace guidance
