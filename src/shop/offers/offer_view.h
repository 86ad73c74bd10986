#pragma once

#include "shop/shop_widgets.h"

namespace shop {

/// What sets one single-product offer apart from another.
struct OfferLook {
    engine::Caption title, pitch;
    std::string picture;
    engine::Caption sticker;
    ui::Tone ribbon, frame;
};

struct OfferView {
    engine::Ref<engine::Button> close;
    BuyRef buy;
    engine::Ref<engine::Object> countDownImg;  ///< hidden at first
    engine::Ref<engine::Text> countDownText;
};

/// Its buy button is named "offer_buy". `oldPackId` may be empty.
OfferView BuildOfferView(engine::Object& root, const OfferLook& look, const economy::Reward& goods,
                         const std::string& packId, const std::string& oldPackId);

struct LeaveOfferView {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Button> stay, leave;
};

/// "Are you sure?", over an offer that will not come back. Hidden at first.
LeaveOfferView BuildLeaveOfferView(engine::Object& parent);

struct DecemberPackView {
    std::vector<engine::Ref<engine::Image>> packImageElements;
    std::vector<engine::Ref<engine::Text>> packTextElements;
    BuyRef buyBtn;
};

/// Fills `cell`, an upright card.
DecemberPackView BuildDecemberPackView(engine::Object& cell, const std::string& packId, int rubies);

}  // namespace shop
