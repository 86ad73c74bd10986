#pragma once

#include "engine/graphics.h"

namespace economy {

/// One card of the reward popup: a picture over an amount.
class RewardItemController : public engine::Component {
public:
    static constexpr engine::Vec2 SIZE{210, 230};

    /// An empty card, centred on `at`.
    static RewardItemController& Spawn(engine::Object& parent, engine::Vec2 at = {});

    void Init(int itemId, int quantity);

    /// Unlimited energy reads "1h30m"; anything else is its number.
    static std::string QuantityText(int itemId, int quantity);

private:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> itemQuantityTxt;
};

}  // namespace economy
