/*
 * Shows the ranking and plays the player's change of rank. OnStart fills the rows as they stood
 * before the change, then Move1 scrolls to the old place and ActionUpdateRank moves the rows while
 * IECountRanks counts the number. ShowRows runs once more at the end to settle on the final order.
 * Ranking().isUpdateRank starts the sequence and is cleared only when it has finished. Once the
 * time is up, OnUpdate swaps the buttons for the reward or closes the panel.
 */
#include "events/super_chef/super_chef_panel_controller.h"

#include "core/audio_controller.h"
#include "engine/scroll_view.h"
#include "events/common/event_clock.h"
#include "events/reward_names.h"
#include "events/super_chef/super_chef_controller.h"
#include "services/analytics/api_controller.h"

namespace events {

using namespace engine;

namespace {

constexpr float APPEAR_SECONDS = 0.3f, SCROLL_SECONDS = 2;
constexpr float STRETCH = 1.1f, STRETCH_SECONDS = 0.25f, RANK_STEP_SECONDS = 0.05f;
constexpr float TOOLTIP_SECONDS = 1;
constexpr int CHEAT_POINTS = 1000;

DataSuperChefListName& Ranking() {
    return DataSuperChefListName::Instance();
}

/// Where the row of `rank` stood before the player moved from `from` to `to`.
int PlaceBeforeClimb(int rank, int from, int to) {
    // For a climb from 5 to 2, the row now at 2 starts at 5, and those at 3, 4 and 5 start at 2, 3
    // and 4. For a fall from 2 to 5, the row at 5 starts at 2, and those at 2, 3 and 4 start at 3,
    // 4 and 5.
    if (rank == to) return from;
    if (rank > to && rank <= from) return rank - 1;
    return rank < to && rank >= from ? rank + 1 : rank;
}

}  // namespace

SuperChefPanelController::SuperChefPanelController(SuperChefController& event) : EventPanel(CHEF_LOOK), event(event) {}

void SuperChefPanelController::OnCreate() {
    view = BuildRankingView(GetObject());
    BindFrame(view.frame);
    view.btnReward->onClick.Connect(*this, [this] { GetReward(); });
    itemNameUser = AddRow(*view.pinnedRow);
}

void SuperChefPanelController::OnStart() {
    const bool climbs = Ranking().isUpdateRank;
    ShowRows(climbs ? Ranking().PreviousRank() : Ranking().Rank());
    if (climbs) Start(Move1());
    // Needs the rows made by ShowRows above, as it points at the first of them.
    ShowFirstTutorial(event->GetKeys().firstTutorial, *view.pinnedRow, rows.front()->GetObject());
}

void SuperChefPanelController::OnUpdate() {
    if (event->SecondsLeft() <= 0) {
        // With nothing left to claim, because it was paid or the rank is too low, the panel closes
        // by itself.
        if (!event->IsRewardUnpaid()) return void(Close(SLOW_CLOSE_SECONDS));
        SetActive(view.btnReward, true);
        SetActive(Frame().btnGo, false);
        SetActive(Frame().btnClose, false);
    }
    ShowCountdown(countdown::UpToThreeUnits(event->SecondsLeft()));
    view.pinnedRow->SetActive(!IsOwnRowInView());
}

void SuperChefPanelController::OnAction() {
    services::APIController::Instance().LogGameEventAction(SuperChefController::SPC_EVENT_NAME);
}

void SuperChefPanelController::GetReward() {
    // Pays only if Close returns true; RewardEndEv guards against a second payment on its own.
    if (Close(SLOW_CLOSE_SECONDS)) event->RewardEndEv();
}

void SuperChefPanelController::CheatCount() {
    // The points must be added first, since UpdateRank reads the stored total.
    event->AddCount(CHEAT_POINTS);
    Ranking().UpdateRank();
}

ItemSuperChefController& SuperChefPanelController::AddRow(Object& object) {
    Row& row = object.Add<Row>();
    // The rank is read at the tap, not at creation, because ShowRows gives the same row new
    // places.
    row.onChest.Connect(*this, [this, &row](Object& chest) { SetupToolTips(row.Rank(), chest); });
    return row;
}

void SuperChefPanelController::ShowRows(int playerRank) {
    const auto& entries = Ranking().Rows();
    for (int rank = 0; rank < int(entries.size()); ++rank) {
        // Rows are created on the first call and reused later. The index is the entry's current
        // rank, while the row's own Rank() is the place it is shown at.
        if (rank == int(rows.size())) rows.push_back(AddRow(view.contentSpawn->Content().AddChild("rank_row")));
        const DataSuperChefNameUserFake& entry = entries[rank];
        const int place = PlaceBeforeClimb(rank, playerRank, Ranking().Rank());
        rows[rank]->InitItem(entry.nameUserFake, place, entry.ava, entry.point);
        rows[rank]->GetObject().Anchored(anchor::TOP).At(0, Ranking().RowY(place));
        if (!entry.IsPlayer()) continue;
        ownRow = rows[rank];
        itemNameUser->InitItem(entry.nameUserFake, place, entry.ava, entry.point);
    }
    // Ends the content half a pitch above the place after the last row: if that place is at -720,
    // the length is 720 - 60 = 660.
    view.contentSpawn->SetContentLength(-Ranking().RowY(int(entries.size())) - DataSuperChefListName::ROW_PITCH / 2);
}

bool SuperChefPanelController::IsOwnRowInView() const {
    // How far the row's position lies below the top of the visible part: y -1000 with an offset of
    // 700 gives 300. With a list 740 high and a row 110 high, it counts as in view between 0 and
    // 685.
    const float depth = -ownRow->GetObject().position.y - view.contentSpawn->Offset();
    return depth > 0 && depth < view.contentSpawn->GetObject().size.y - ownRow->GetObject().size.y / 2;
}

void SuperChefPanelController::SetupToolTips(int rank, Object& chest) {
    const auto& entries = core::ItemSuperChefDataController::Instance().Rows().at(TierOf(rank)).itemsList;
    for (std::size_t i = 0; i < view.toolTips.prizes.size(); ++i) {
        const PrizeView& slot = view.toolTips.prizes[i];
        slot.root->SetActive(i < entries.size() && entries[i].number != 0);
        if (i >= entries.size()) continue;
        SUPER_CHEF_NAMES.SetTypeReward(entries[i].typeReward, *slot.picture);
        slot.amount->Set(fmt::format("x{}", entries[i].number));
    }
    view.toolTips.PopUp();
    view.PointTooltipAt(chest);
    // Otherwise the timer of an earlier tap would hide the new bubble too soon.
    tooltipTimer.Kill();
    tooltipTimer = After(TOOLTIP_SECONDS, [this] { view.toolTips.root->SetActive(false); });
}

void SuperChefPanelController::ScrollTo(int rank) {
    ScrollView& list = *view.contentSpawn;
    // Centres the rank where the list's ends allow: y -1000 in a list 740 high gives 1000 - 370 =
    // 630.
    const float offset = std::clamp(-Ranking().RowY(rank) - list.GetObject().size.y / 2, 0.f, list.MaxOffset());
    Tweens().Value(list.Offset(), offset, SCROLL_SECONDS, [this](float y) { view.contentSpawn->SetOffset(y); });
}

Sequence SuperChefPanelController::Move1() {
    // The player's scrolling would fight the tweens, so it stays off until ActionUpdateRank ends.
    view.contentSpawn->userScrolls = false;
    co_await Seconds(APPEAR_SECONDS);
    ScrollTo(Ranking().PreviousRank());
    co_await Seconds(SCROLL_SECONDS);
    Start(ActionUpdateRank());
}

Sequence SuperChefPanelController::ActionUpdateRank() {
    const int from = Ranking().PreviousRank(), to = Ranking().Rank();
    ownRow->GetObject().BringToFront();
    Tweens().Scale(ownRow->GetObject(), Vec2{STRETCH, 1}, STRETCH_SECONDS).Eased(Ease::Linear);
    co_await Seconds(STRETCH_SECONDS);
    core::PlaySfx("whoosh");
    counting = Start(IECountRanks(from, to));
    ScrollTo(to);
    for (int rank = 0; rank < int(rows.size()); ++rank) {
        // Rank() still gives the place before the change, so only rows whose place differs are
        // moved.
        if (rows[rank]->Rank() != rank)
            Tweens().Move(rows[rank]->GetObject(), {0, Ranking().RowY(rank)}, SCROLL_SECONDS);
    }
    co_await Seconds(SCROLL_SECONDS);
    Tweens().Scale(ownRow->GetObject(), 1, STRETCH_SECONDS).Eased(Ease::Linear);
    co_await Seconds(STRETCH_SECONDS);

    ShowRows(Ranking().Rank());
    // ShowRows has just written the final rank, so a count still under way puts its own number
    // back.
    if (counting.IsRunning()) ShowCountedRank();
    core::PlaySfx("star");
    view.contentSpawn->userScrolls = true;
    // Cleared last, so a climb that was cut short plays again. Until then CheckUpdateRank also
    // keeps the old rank that the climb starts from.
    Ranking().isUpdateRank = false;
}

Sequence SuperChefPanelController::IECountRanks(int from, int to) {
    // A place at each step, however long: a long climb goes on counting after the list has settled.
    const double began = Time().game;
    for (countedRank = from; countedRank > to;) {
        // The first step comes at once, then one every 0.05 seconds: from 10, after 0.12 seconds,
        // it shows 10 - 1 - 2 = 7. The limit keeps a slow frame from overshooting. When the rank
        // number has grown, the loop does not run.
        countedRank = std::max(from - 1 - int((Time().game - began) / RANK_STEP_SECONDS), to);
        ShowCountedRank();
        co_await NextFrame();
    }
}

void SuperChefPanelController::ShowCountedRank() {
    ownRow->ShowRank(countedRank);
    itemNameUser->ShowRank(countedRank);
}

}  // namespace events
