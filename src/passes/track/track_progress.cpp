/*
 * Plays the climb as one sequence that starts when the component is created. It begins at the
 * level last shown, fills the bar once for each level gained since, and then fills or simply shows
 * the bar of the current level, whose row gets the lock. Two preferences decide what is played:
 * the shown level gives the start, and barFilled tells whether the last part has been seen
 * already. Everything runs on real time.
 */
#include "passes/track/track_progress.h"

#include <algorithm>

#include "engine/scroll_view.h"
#include "passes/track/item_event_pass_controller.h"
#include "platform/preferences.h"

namespace passes {

using engine::Ease;
using platform::Prefs;

namespace {

constexpr float BAR_PER_SECOND = 0.35f;
// Must stay longer than one full bar, which takes 1 / 0.35, about 2.86 seconds; otherwise the next
// level would start before the bar's completion step had run.
constexpr float LEVEL_SECONDS = 3;
/// The text of the level in progress counts its share of the bar faster than the bar fills.
constexpr float LAST_COUNT_PER_SECOND = 1;
constexpr float SCROLL_SECONDS = 1;

}  // namespace

engine::Sequence TrackProgress::SetFill() {
    const Standing standing = pass.CurrentStanding();
    // The end of a pass takes the tickets away, so the level last shown may lie above the current one.
    const int shown = std::clamp(pass.ShownLevel(), 0, standing.level);
    view.ScrollTo(shown);
    if (shown < standing.level) BeginClimb(shown);
    // From level 3 to level 5 the bar fills for 3 and for 4, six seconds in all, before the
    // current level's share is shown.
    for (int lvlOld = shown; lvlOld < standing.level; ++lvlOld) {
        FillLevel(lvlOld);
        co_await engine::RealSeconds(LEVEL_SECONDS);
    }

    view.ShowLevel(standing.level);
    if (Prefs().GetInt(pass.Keys().barFilled) == 0) {
        FillCurrentLevel(standing);
    } else {
        view.progress->Show(standing.fillNow, standing.fillMax);
        rows[standing.level]->ShowLock();
    }
}

void TrackProgress::BeginClimb(int level) {
    rows[level]->PlayUnlock();
    // Makes sure that the current level's bar is played after the climb, also on the next opening
    // if the track closes before that.
    Prefs().SetInt(pass.Keys().barFilled, 0);
}

void TrackProgress::FillLevel(int level) {
    view.ShowLevel(level);
    const int tickets = pass.TicketsFor(level);
    // A level that asks for no tickets has nothing to count, so only its bar moves.
    if (tickets > 0) FillTextToNOW(tickets, tickets, 1 / BAR_PER_SECOND);
    FillPrgImg(1).OnComplete([this, level] {
        view.ShowLevel(level + 1);
        Tweens().Punch(*view.levelHolder, 0.35f).RealTime();
        ui::PlaySound("star");
    });
}

void TrackProgress::FillCurrentLevel(Standing standing) {
    // Written before the animation, so closing during it does not bring it back. At half a bar the
    // text takes 0.5 seconds and the bar about 1.43.
    Prefs().SetInt(pass.Keys().barFilled, 1);
    FillTextToNOW(standing.fillNow, standing.fillMax, standing.Fill() / LAST_COUNT_PER_SECOND);
    FillPrgImg(standing.Fill()).OnComplete([this, level = standing.level] { MoveLockTo(level); });
}

void TrackProgress::MoveLockTo(int level) {
    rows[level]->PlayNewLock();
    // The strip is already in motion, for instance under the player's finger, so it is not pulled
    // away.
    if (view.strip->IsMoving()) return;
    const auto scroll = [this](float offset) { view.strip->SetOffset(offset); };
    Tweens().Value(view.strip->Offset(), StripOffset(level), SCROLL_SECONDS, scroll).RealTime();
}

engine::Tween TrackProgress::FillPrgImg(float amount) {
    const auto fill = [this](float value) { view.progress->SetFill(value); };
    // Empties the bar at once, before the tween's first step, so the full bar of the previous
    // level does not linger. The time grows with the amount: 0.7 of a bar takes 2 seconds.
    fill(0);
    return Tweens().Value(0, amount, amount / BAR_PER_SECOND, fill).Eased(Ease::Linear).RealTime();
}

void TrackProgress::FillTextToNOW(int count, int outOf, float seconds) {
    const auto write = [this, outOf](int value) { view.progress->label->Set(fmt::format("{}/{}", value, outOf)); };
    write(0);
    Tweens().Count(0, count, seconds, write).Eased(Ease::Linear).RealTime();
}

}  // namespace passes
