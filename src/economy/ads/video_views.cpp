/*
 * Builds the windows of the video reward track and the free-gold offer, and returns references to
 * the controls that their controllers drive. The track draws its whole row from one number, the
 * count of rewards received. Nothing here updates a step afterwards, so a changed count needs a
 * new build.
 */
#include "economy/ads/video_views.h"

#include "economy/rewards/reward.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

constexpr int STEPS = 5;
constexpr float STEP_PITCH = 216;

void BuildStep(Object& body, int index, const core::CookingReward& reward, int received) {
    const float x = ui::RowX(index, STEPS, STEP_PITCH);
    // With 2 received, cards 0 and 1 are ticked off, card 2 gets the yellow outline and the pulse,
    // and cards 3 and 4 stay plain. With 5 received no card is next.
    const bool isNext = index == received, isReceived = index < received;
    const ui::ItemCardParts card =
        ui::ItemCard(body, PlainRewardPicture(reward.ItemID), RewardAmountCaption(reward.ItemID, reward.Quantity),
                     {x, 70}, {196, 230}, ui::Outlined(isNext ? ui::YELLOW : ui::SAND));
    if (isNext) ui::Animate(card.picture.GetObject(), "Pulse");
    if (isReceived) {
        card.picture.GetObject().alpha = 0.5f;
        card.amount.GetObject().SetActive(false);
        ui::Icon(card.root, "economy/claimed", {0, -62}, 84).GetObject().Named("received");
    }
    ui::CountBadge(body, std::to_string(index + 1), {x, -100}, isReceived ? ui::Tone::Green : ui::Tone::Grey, 64);
}

}  // namespace

AdsRewardView BuildAdsRewardView(Object& root, const std::vector<core::CookingReward>& rewards, int received) {
    const ui::WindowParts window = ui::Window(root, "video_track_title"_tr, {1240, 760}, {.ribbon = ui::Tone::Purple});
    ui::Label(window.body, "video_track_hint"_tr, {0, 245}, {1080, 80}, ui::Body(38));
    // The bar spans five pitches, 1080 units, and 2 received fill 0.4 of it. Without the cast,
    // integer division would leave it empty until the fifth reward.
    ui::Bar(window.body, {0, -100}, {STEP_PITCH * STEPS, 34}, ui::Tone::Green).SetFill(float(received) / STEPS);
    // BuildStep spaces the cards for a row of STEPS, so the list is expected to hold that many.
    for (int i = 0; i < int(rewards.size()); ++i) BuildStep(window.body, i, rewards[i], received);

    Text& timeLeft = ui::Counter(window.body, "icons/clock", "", {400, -250}, {280, 68});
    return {
        .watchBtn = ui::PriceButton(window.body, "track_watch", "icons/video", "economy_watch"_tr, {0, -250},
                                    ui::Tone::Purple, {400, 120}),
        .close = window.close,
        .timeLeftGo = timeLeft.GetObject().Parent(),
        .rewardTimeText = timeLeft,
    };
}

FreeCoinView BuildFreeCoinView(Object& root) {
    const ui::WindowParts window = ui::Window(root, "free_gold_title"_tr, {880, 740}, {.ribbon = ui::Tone::Gold});
    ui::Rays(window.body, {0, 110}, 400);
    ui::Animate(ui::Picture(window.body, "icons/coins_3", {0, 120}, {340, 300}).GetObject(), "Bob");
    ui::Label(window.body, "free_gold_text"_tr, {0, -105}, {740, 120}, ui::Body(38));
    return {ui::PriceButton(window.body, "free_gold_watch", "icons/video", "economy_watch"_tr, {0, -245},
                            ui::Tone::Purple, {400, 120}),
            window.close};
}

}  // namespace economy
