/*
 * Turns catalogue packs into rewards, records them for analytics and hands them to the player. A
 * card gets its Merchandise from Of, which converts the pack through GoodsOf; after a sale
 * LogGoods records the goods and HandOver passes them to the reward popup.
 */
#include "shop/goods.h"

#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"
#include "services/purchases/pack.h"

namespace shop {

Merchandise Merchandise::Of(const std::string& packId) {
    const services::Pack pack = services::IAPPackHelper::BuiltIn().PackOrEmpty(packId);
    return {packId, GoodsOf(pack), pack.price};
}

economy::Reward GoodsOf(const services::Pack& pack) {
    economy::Reward goods{.ruby = pack.rubyAmount, .energyMinutes = pack.unlimitedEnergyTime};
    for (const auto& [id, amount] : pack.Items()) goods.With(id, amount);
    return goods;
}

void LogGoods(const std::string& place, const economy::Reward& goods) {
    constexpr auto SOURCE = services::FlowType::Source;
    if (goods.ruby > 0) services::LogRubyFlow(SOURCE, place, goods.ruby);
    if (goods.energyMinutes > 0) services::LogUnlimitedEnergyFlow(SOURCE, place, goods.energyMinutes);
    for (const auto& [id, amount] : goods.items) {
        if (amount > 0) services::LogItemFlow(SOURCE, place, id, amount);
    }
}

void LogBoughtRubies(int ruby) {
    // Has no check for zero, unlike LogGoods: a sale without rubies is recorded with 0.
    services::APIController::Instance().LogEventEarnRuby(ruby, "buy_IAP");
}

void HandOver(const economy::Reward& goods, engine::Action onClaimed) {
    // The cards record their goods through LogGoods first, so the popup's own logging is turned
    // off.
    economy::ShowReward(goods, {.logEvent = false, .onClose = std::move(onClaimed)});
}

}  // namespace shop
