/*
 * Plays the claim of a reward box on an event's panel. `BindBar` has to come first, as the other
 * methods use its bar and full count. `CheckBoxes` then starts a chain: `IEFill` runs the bar up,
 * `BTN_Claim_Reward` opens the box, and `OnClaimEnds` leads by default to `Pay`, which closes the
 * panel and lets the event pay. The waits run on real time, so a game time scale of 0 doesn't hold
 * them up.
 */
#include "events/common/box_panel_controller.h"

#include "core/audio_controller.h"
#include "core/item_type.h"
#include "economy/rewards/reward.h"

namespace events {

using namespace engine;

namespace {

constexpr float FILL_RATE = 0.35f, CLAIM_DELAY = 1;
constexpr float LAST_STRETCH = 0.9375f;
constexpr float OPENS_AFTER = 4, PAYS_AFTER = 0.5f;
constexpr float PULSE_SCALE = 1.2f, PULSE_SECONDS = 0.5f;
/// The tooltip's lines: the rubies, the unlimited energy and the item.
constexpr int RUBY_LINE = 0, ENERGY_LINE = 1, ITEM_LINE = 2;
/// What the item line shows until it is given one of the items of the game.
constexpr const char* UNLISTED_ITEM_PICTURE = "icons/gift";

bool IsListedItem(int id) {
    return std::ranges::find(core::ItemType::ALL, id) != core::ItemType::ALL.end();
}

}  // namespace

void BoxPanelController::BindBar(const BoxBarView& built, int fullCount) {
    bar = built;
    maxCount = float(fullCount);
    // `fullCount` must be above zero, as it divides here and for every box: a count of 30 out of
    // 40 fills 0.75.
    bar.prgImg->SetFill(float(event->Count()) / maxCount);
    for (int i = 0; i < int(bar.boxes.size()); ++i) {
        bar.boxes[i].levelText->Set(event->Box(i).levelCount);
        bar.boxes[i].button->onClick.Connect(*this, [this, i] { BTN_Click_Tooltips(i); });
        bar.Place(i, float(event->Box(i).levelCount) / maxCount);
        bar.ShowOpen(i, i < event->Claims());
        bar.boxes[i].tooltip.prizes[ITEM_LINE].picture->picture = UNLISTED_ITEM_PICTURE;
    }
    GetInput().onAnyPress.Connect(*this, [this](Vec2) { BTN_Click_CloseToolTips(); });
}

void BoxPanelController::BTN_Click_Tooltips(int box) {
    // Closes the others first, so that one tooltip at most is open.
    BTN_Click_CloseToolTips();
    const core::RewardBoxData& data = event->Box(box);
    const PrizeBubble& tooltip = bar.boxes[box].tooltip;
    const auto line = [&](int index, int id, const std::string& amount, bool shown) {
        const PrizeView& prize = tooltip.prizes[index];
        // A prize that is none of the game's items keeps the picture that the line has.
        const bool isPictured = index != ITEM_LINE || IsListedItem(id);
        prize.Show(isPictured ? economy::RewardPicture(id) : prize.picture->picture, amount);
        prize.root->SetActive(shown);
    };
    // A line with no amount is hidden; the rubies need both ends of their range above zero.
    line(RUBY_LINE, core::RewardId::Ruby, RubyText(data), data.rubyMin > 0 && data.rubyMax > 0);
    line(ENERGY_LINE, core::RewardId::UnlimitedEnergy, fmt::format("x{}", data.energyTime), data.energyTime > 0);
    line(ITEM_LINE, data.itemId, fmt::format("x{}", data.itemQuantity), data.itemQuantity > 0);
    tooltip.PopUp();
}

void BoxPanelController::BTN_Click_CloseToolTips() {
    for (const BoxView& box : bar.boxes) box.tooltip.root->SetActive(false);
}

void BoxPanelController::CheckBoxes() {
    const std::optional<int> due = event->DueBox();
    if (!due) return;
    SetActive(Frame().btnGo, false);
    // The close and info buttons are blocked from here on, while the claim plays.
    Frame().btnClose->SetInteractable(false);
    Frame().btnInfo->SetInteractable(false);
    Object& picture = bar.boxes[*due].button->icon->GetObject();
    Tweens().Scale(picture, PULSE_SCALE, PULSE_SECONDS).Loops(Tween::FOREVER, Loop::Yoyo).RealTime();
    Start(IEFill(*due));
}

Sequence BoxPanelController::IEFill(int box) {
    co_await RealSeconds(fillDelay);
    const float count = float(event->Count());
    const float target = IsOnLastStretch() ? 1 : Clamp01(count / maxCount);
    // Starts one count short of the present one, so the latest gain is seen to fill: 30 of 40 runs
    // from 0.725 to 0.75, in about 0.07 seconds. The last stretch runs from 0.9375 to 1 whatever
    // the count, in about 0.18 seconds.
    bar.prgImg->SetFill(IsOnLastStretch() ? LAST_STRETCH : (count - 1) / maxCount);
    while (bar.prgImg->Fill() < target) {
        // Capping at `target` prevents an overshoot and lets the loop end exactly there.
        bar.prgImg->SetFill(std::min(bar.prgImg->Fill() + FILL_RATE * Time().realDelta, target));
        co_await NextFrame();
    }
    co_await RealSeconds(CLAIM_DELAY);
    Start(BTN_Claim_Reward(box));
}

Sequence BoxPanelController::BTN_Claim_Reward(int box) {
    Object& chest = bar.boxes[box].button->GetObject();
    ui::Rays(chest, {}, 260).SetSiblingIndex(0);
    ui::Sparkles(chest, {}, {160, 160});
    ui::Animate(bar.boxes[box].button->icon->GetObject(), "Wiggle");
    core::PlaySfx("sparkle");
    OnClaimBegins();
    co_await RealSeconds(OPENS_AFTER);
    bar.ShowOpen(box, true);
    core::PlaySfx("chest_open");
    // With both waits, `OnClaimEnds` comes 4.5 seconds after `OnClaimBegins`.
    co_await RealSeconds(PAYS_AFTER);
    OnClaimEnds();
}

void BoxPanelController::Pay() {
    // Nothing is paid unless this call closes the panel.
    if (!Close(SLOW_CLOSE_SECONDS)) return;
    event->CheckDoneEvent();
    event->PayDueBox();
}

void BoxPanelController::CountDown(std::string (*format)(double)) {
    if (event->SecondsLeft() <= 0) return OnHide();
    ShowCountdown(format(event->SecondsLeft()));
}

void BoxPanelController::OnHide() {
    // Unlike `Pay`, this leaves a due box unclaimed and goes straight on to the next popups.
    if (!Close(SLOW_CLOSE_SECONDS)) return;
    event->CheckDoneEvent();
    event->ContinuePopups();
}

}  // namespace events
