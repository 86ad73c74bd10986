#pragma once

#include "economy/rewards/reward.h"

namespace services {
struct Pack;
}

/// What the shop's products hold, and how it reaches the player.
namespace shop {

/// A product and what is handed over for it.
struct Merchandise {
    std::string packId;
    economy::Reward goods;
    float price = 0;

    /// As the built-in catalogue lists it, so that a card and a purchase during loading always agree.
    static Merchandise Of(const std::string& packId);
};

economy::Reward GoodsOf(const services::Pack& pack);

/// Resource-flow records for the rubies, the unlimited energy and each item.
void LogGoods(const std::string& place, const economy::Reward& goods);
void LogBoughtRubies(int ruby);

/// Grants through the reward popup, or directly where there is none, and saves.
void HandOver(const economy::Reward& goods, engine::Action onClaimed = {});

}  // namespace shop
