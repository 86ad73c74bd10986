/*
 * Shows the heart track, plays the filling that the player has not watched yet and then pays the
 * reached rows. OnStart marks those rows and sets a stored flag if some are unpaid; IEFill plays
 * the missed rows, then the current one, and ends in CollectItem. What was watched and what was
 * paid are stored apart, so cutting the animation short does not lose a reward.
 */
#include "events/hearts/collect_heart_panel_controller.h"

#include "core/audio_controller.h"
#include "core/pref_keys.h"
#include "engine/scroll_view.h"
#include "events/common/event_clock.h"
#include "events/common/event_keys.h"
#include "events/reward_names.h"

namespace events {

using namespace engine;
using heart_track::LAST_ROW;
using heart_track::Status;
using platform::Prefs;

namespace {

/// How many rows' filling the player has watched.
constexpr const char* CH_LEVEL_REWARD = "ch_level_reward";
constexpr const char* CAN_COLLECT = "CanCollect_CH";
constexpr const char* HAS_OPENED = "HasOpenCollectHeartFirst";

constexpr float FILL_RATE = 0.35f, ROW_SECONDS = 3, COUNT_SECONDS = 1, SLIDE_SECONDS = 1;
constexpr int CHEAT_HEARTS = 10;

int RowsShown() {
    // The clamp makes whatever number is stored a valid row for the prize and span lookups.
    return std::clamp(Prefs().GetInt(CH_LEVEL_REWARD), 0, LAST_ROW);
}

std::string Fraction(int value, int total) {
    return fmt::format("{}/{}", value, total);
}

}  // namespace

void CollectHeartPanelController::OnCreate() {
    view = BuildHeartView(GetObject());
    BindFrame(view.frame);
    for (int row = 0; row < heart_track::ROWS; ++row)
        CollectHeartItems.push_back(view.track->Content().AddChild("heart_row").Add<ItemCollectHeartController>(row));
    ui::ArrangeList(*view.track, 0, 0);
}

void CollectHeartPanelController::OnStart() {
    // Once all rows are reached there is no current row: demLevelReward is 0, so IEFill has no
    // rows to play, and the track and the shown prize fall back to the end.
    const std::optional<int> current = heart_track::CurrentRow(event->Count());
    demLevelReward = current.value_or(0);
    segment = heart_track::SegmentOf(event->Count());
    MarkReachedRows();
    view.track->SetOffset(OffsetOf(current.value_or(heart_track::ROWS)));
    // If rows 2 to 4 are still to be played and row 5 is current, the meters begin with row 2's
    // prize, and FillRow moves them on.
    ShowNextReward(RowsShown() < demLevelReward ? RowsShown() : current.value_or(LAST_ROW));
    ShowSegment();
    Start(IEFill());

    if (!IsSet(HAS_OPENED)) {
        Prefs().SetInt(HAS_OPENED, 1);
        BTN_Click_OpenInfoLayer();
    } else {
        BTN_Click_CloseInfoLayer();
    }
}

void CollectHeartPanelController::OnUpdate() {
    if (event->SecondsLeft() > 0) return ShowCountdown(countdown::UpToThreeUnits(event->SecondsLeft()));
    Close(SLOW_CLOSE_SECONDS);
}

void CollectHeartPanelController::BTN_Click_CloseInfoLayer() {
    EventPanel::BTN_Click_CloseInfoLayer();
    // The tips point at the track, so they wait until it shows.
    ShowFirstTutorial(event->GetKeys().firstTutorial, *view.meters[0].prgImg->GetObject().Parent(),
                      view.track->GetObject());
}

void CollectHeartPanelController::OnHide() {
    // The rest runs only if Close reports success, so a repeated hide does not repeat it.
    if (!Close()) return;
    event->CheckDoneEvent();
    // This is stored even if the filling was cut short, so closing the panel counts as having
    // watched it.
    Prefs().SetInt(CH_LEVEL_REWARD, demLevelReward);
}

void CollectHeartPanelController::CheatCount() {
    event->AddCount(CHEAT_HEARTS);
}

void CollectHeartPanelController::MarkReachedRows() {
    const std::vector<int> unclaimed = heart_track::UnclaimedRows(event->Count());
    for (const int row : unclaimed) heart_track::Raise(row, Status::Reached);
    if (!unclaimed.empty()) Prefs().SetInt(CAN_COLLECT, 1);
    // The row still being filled is unlocked as well. That does not pay it early, because
    // CollectItem goes by the heart count and not by this status.
    if (const auto current = heart_track::CurrentRow(event->Count())) heart_track::Raise(*current, Status::Reached);
    ShowRows();
}

void CollectHeartPanelController::ShowRows() {
    for (const auto& row : CollectHeartItems) row->SetupData();
}

void CollectHeartPanelController::ShowNextReward(int row) {
    for (const HeartMeter& meter : view.meters)
        COLLECT_HEART_NAMES.SetTypeReward(heart_track::Prize(row).typeReward, *meter.imgReward);
}

void CollectHeartPanelController::ShowMeters(float share, const Caption& text) {
    for (const HeartMeter& meter : view.meters) {
        meter.prgImg->SetFill(share);
        meter.prgImg->label->Set(text);
    }
}

void CollectHeartPanelController::ShowSegment() {
    // The closing text waits for the last row to be claimed. While it is reached but unpaid, the
    // meters show its full span instead.
    if (heart_track::StatusOf(LAST_ROW) == Status::Claimed) return ShowMeters(1, "Collect_heart_1"_tr);
    ShowMeters(segment.Share(), Fraction(segment.fillNow, segment.fillMax));
}

float CollectHeartPanelController::OffsetOf(int row) const {
    // Row 5 gives 4 * 290.89 = 1163.56, which puts row 4 at the edge and row 5 second. Row 0 would
    // give a negative offset and is held at 0; the last rows stop at the end of the track.
    return std::clamp(float(row - 1) * HEART_ROW_PITCH, 0.f, view.track->MaxOffset());
}

void CollectHeartPanelController::SlideTo(int row) {
    Tweens().Value(view.track->Offset(), OffsetOf(row), SLIDE_SECONDS, [this](float x) { view.track->SetOffset(x); });
}

Sequence CollectHeartPanelController::IEFill() {
    const int firstRow = RowsShown();
    if (firstRow < demLevelReward) {
        view.track->SetOffset(OffsetOf(firstRow));
        // Newly reached rows clear this flag so that the row after them gets its count-up once. On
        // later visits with no new row the bar keeps what ShowSegment drew.
        Prefs().SetInt(core::pref::REWARD_FIRSTLY, 0);
    }
    for (int row = firstRow; row < demLevelReward; ++row) {
        FillRow(row);
        // A row's tween lasts 1 / 0.35, about 2.86 seconds, so it ends just before the next one
        // starts on the same meters. A lower FILL_RATE needs a longer wait, or two tweens would
        // overlap.
        co_await Seconds(ROW_SECONDS);
    }
    if (firstRow <= demLevelReward && heart_track::CurrentRow(event->Count()) && !IsSet(core::pref::REWARD_FIRSTLY)) {
        Prefs().SetInt(core::pref::REWARD_FIRSTLY, 1);
        Sequence fill = IEFillCurrentRow();
        co_await fill;
    }
    // The panel may have been closed during the seconds of filling. Nothing is paid then, and the
    // flag stays set for the next visit.
    if (IsSet(CAN_COLLECT) && IsOpen()) CollectItem();
}

void CollectHeartPanelController::FillRow(int row) {
    const int span = heart_track::Span(row);
    Tweens()
        .Value(0, 1, 1 / FILL_RATE,
               [this, span](float share) { ShowMeters(share, Fraction(int(share * float(span)), span)); })
        .Eased(Ease::Linear)
        .OnComplete([this, row] {
            core::PlaySfx("heart");
            Tweens().Punch(CollectHeartItems[row]->GetObject());
            ShowNextReward(row + 1);
            SlideTo(row + 1);
        });
}

Sequence CollectHeartPanelController::IEFillCurrentRow() {
    // The loop lasts until both the number and the bar are done. A share of 0.2 fills in 0.57
    // seconds but waits out the full second of counting, while a share of 0.7 takes 2 seconds.
    for (float elapsed = 0; elapsed < COUNT_SECONDS || elapsed * FILL_RATE < segment.Share(); elapsed += Time().delta) {
        const int counted = int(Clamp01(elapsed / COUNT_SECONDS) * float(segment.fillNow));
        ShowMeters(std::min(elapsed * FILL_RATE, segment.Share()), Fraction(counted, segment.fillMax));
        co_await NextFrame();
    }
    // The loop can end a frame short of the target, so the exact values are set here.
    ShowSegment();
    SlideTo(demLevelReward);
}

void CollectHeartPanelController::CollectItem() {
    Prefs().SetInt(CAN_COLLECT, 0);
    const std::vector<int> rows = heart_track::UnclaimedRows(event->Count());
    if (rows.empty()) return;

    // The rows are marked together with the grant, so that nothing that happens to the popup can pay them twice.
    economy::Reward reward;
    for (const int row : rows) {
        COLLECT_HEART_NAMES.AddTo(reward, heart_track::Prize(row));
        heart_track::Raise(row, Status::Claimed);
    }
    // The rows come in ascending order, so the last entry tells whether the end of the track is
    // being paid.
    if (rows.back() == LAST_ROW) Prefs().SetInt(event->GetKeys().done, 1);
    economy::ShowReward(reward, {.onClose = Guarded([this] {
                                     ShowRows();
                                     ShowSegment();
                                 })});
}

}  // namespace events
