/*
 * Shows the older achievements as a scrolling list and lets the player claim their rubies. The
 * panel makes its rows when it is shown, and each row reads its record and definition from
 * AchivementController whenever it is drawn. A claim changes the record, saves, then redraws and
 * moves its own row.
 */
#include "guidance/tasks/legacy/achivement_panel.h"

#include "core/data/data_controller.h"
#include "economy/home_access.h"
#include "engine/scroll_view.h"

namespace guidance {

using namespace engine;

namespace {

AchivementController& Tracker() {
    return AchivementController::Instance();
}

bool IsDone(const core::AchivementData& record) {
    return record.idDone >= AchivementDataDefault::TIERS;
}

}  // namespace

void ItemAchivement::OnCreate() {
    view.BtnClaim->onClick.Connect(*this, [this] { OnBtnClaimClick(); });
}

void ItemAchivement::SetUpData() {
    const AchivementDataDefault* definition = Tracker().GetAchivementDataDefault(id);
    GetObject().SetActive(definition != nullptr);
    if (!definition) return;

    const core::AchivementData& record = Tracker().GetAchivementData(id);
    const int target = definition->TargetAfter(record.idDone);
    // A finished row counts as reached whatever its value. Reached rows show the target itself as
    // progress, so 37 against 25 reads as 25 of 25.
    const bool isReached = IsDone(record) || record.CurrentValue >= target;
    view.lines.name->Set(Caption::Key("achi_Name_" + record.id));
    view.lines.description->Set(Caption::Key("achi_Des_" + record.id).With(target));
    view.lines.progress->Show(isReached ? target : record.CurrentValue, target);
    if (isReached) view.lines.progress->label->Set("achi_complete"_tr);

    view.rank.emblem->picture = MedalPicture(record.idDone);
    view.rank.ShowStars(record.idDone);
    view.txtRuby->Set(definition->RewardAfter(record.idDone));
    view.txtRuby->GetObject().Parent()->SetActive(!IsDone(record));
    SetActive(view.BtnClaim, definition->IsClaimable(record));
    SetActive(view.BtnClaimDisable, record.CurrentValue < target);
}

// Rows still in progress keep their place, but the list is laid out again in every case. The row
// must sit inside a ScrollView.
void ItemAchivement::ReSortItemAchivement() {
    const core::AchivementData& record = Tracker().GetAchivementData(id);
    if (IsDone(record)) {
        GetObject().BringToFront();
    } else if (record.CurrentValue >= Tracker().GetAchivementTarget(id)) {
        GetObject().SetSiblingIndex(0);
    }
    ui::ArrangeList(*GetObject().GetInParents<ScrollView>(), TASK_ROW_GAP);
}

void ItemAchivement::OnBtnClaimClick() {
    // Read before idDone rises, since the reward depends on it and would otherwise be the next
    // tier's.
    const int rubies = Tracker().GetAchivementReward(id);
    economy::Home().IncreaseGem(view.txtRuby->GetObject().WorldPosition(), rubies);
    core::Data().AddRuby(rubies);
    ++Tracker().GetAchivementData(id).idDone;
    // Saved after both changes, so the save holds the rubies together with the claim that paid
    // them.
    core::Data().SaveData(true);
    SetUpData();
    ReSortItemAchivement();
}

void AchivementPanel::OnCreate() {
    view = BuildAchivementPanelView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    GetObject().SetActive(false);
}

void AchivementPanel::OnShow() {
    Appear();
    InitItemAchivement();
    // Has to come before the sorting, which skips the rows that SetUpData hides.
    for (const auto& row : itemAchivements) row->SetUpData();
    ReSortItemAchivement();
    economy::Home().OnHideAchivementNotification(false);
}

void AchivementPanel::InitItemAchivement() {
    // Starts at the number of rows already made, so reopening adds only what is lacking: with 24
    // rows and 26 records it builds numbers 24 and 25.
    for (int i = int(itemAchivements.size()); i < Tracker().GetAchivementCount(); ++i) {
        const AchivementRowView row = BuildAchivementRowView(*view.Conten, i);
        itemAchivements.push_back(row.root->Add<ItemAchivement>(AchivementID(i), row));
    }
}

// Each claimable row goes to index 0 in turn, so later ones end up above earlier ones: of rows 2
// and 5, row 5 comes first.
void AchivementPanel::ReSortItemAchivement() {
    for (const auto& row : itemAchivements) {
        if (row->GetObject().IsActiveSelf()) row->ReSortItemAchivement();
    }
}

}  // namespace guidance
