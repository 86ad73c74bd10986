/*
 * Builds the reward popup's layout and arranges it for each opening. BuildRewardPanelView makes
 * the backdrop, two empty rows and both buttons once; Arrange then sets their places for the
 * number of rows and the video offer. DealCards runs last, after the cards have been added to a
 * row, because it spaces them by their count.
 */
#include "economy/rewards/reward_panel_view.h"

#include "economy/rewards/reward_item_controller.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

constexpr float BUTTONS_Y = -390;
constexpr float ROW_WIDTH = 1360;
constexpr float CARD_PITCH = RewardItemController::SIZE.x + 26;

}  // namespace

RewardPanelView BuildRewardPanelView(Object& root) {
    ui::Dim(root, Color::Hex(0x24121a, 0.84f));
    Object& body = ui::PanelBody(root);
    ui::Rays(body, {0, -10}, 1000);
    ui::Sparkles(body, {0, -10}, {1100, 600});
    ui::Confetti(body, {0, 200});
    ui::Ribbon(body, "reward_title"_tr, {0, 370}, 900, ui::Tone::Gold);
    return {
        .topRewardLayer = body.AddChild("top_row"),
        .bottomRewardLayer = body.AddChild("bottom_row", {0, -150}),
        .claimBtn = ui::TextButton(body, "reward_claim", "common_claim"_tr, {0, BUTTONS_Y}),
        .videoRewardBtn = ui::PriceButton(body, "reward_double", "icons/video", "reward_double"_tr, {-230, BUTTONS_Y},
                                          ui::Tone::Purple, {420, 112}),
    };
}

void RewardPanelView::Arrange(bool twoRows, bool offersDoubling) const {
    // A single row sits near the middle and is enlarged by 1.4, as it has the space of two.
    topRewardLayer->At(0, twoRows ? 110 : -10).Scaled(twoRows ? 1 : 1.4f);
    bottomRewardLayer->SetActive(twoRows);
    claimBtn->GetObject().At(offersDoubling ? 230 : 0, BUTTONS_Y);
    SetActive(videoRewardBtn, offersDoubling);
}

void DealCards(Object& row) {
    std::vector<Object*> cards = row.Children();
    // Children already marked for destruction may still be listed, and would otherwise take up
    // places among the new cards.
    std::erase_if(cards, [](const Object* card) { return card->IsDoomed(); });
    const int count = int(cards.size());
    // The pitch is 210 + 26 = 236, so 5 cards need 1180 and keep full size, while 6 need 1416 and
    // shrink to about 0.96. The max avoids dividing by zero for an empty row.
    const float scale = std::min(1.f, ROW_WIDTH / (CARD_PITCH * std::max(count, 1)));
    for (int i = 0; i < count; ++i) {
        Object& card = cards[i]->At(ui::RowX(i, count, CARD_PITCH * scale), 0).Scaled(0);
        Tweener(card).Scale(card, scale, 0.3f).Eased(Ease::OutBack).Delayed(0.07f * i).RealTime();
    }
}

}  // namespace economy
