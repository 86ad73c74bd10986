/*
 * Uses up an ice cream for an impatient customer and restores that customer's patience shortly
 * afterwards. The item is spent and saved before the animation starts, so CanUseIceCreamToCustomer
 * can answer at once while DoIceCreamEffect runs on over the following frames.
 */
#include "level/boosters/ice_cream_item.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "level/boosters/item_spending.h"
#include "level/customers/customer_controller.h"
#include "level/level_sounds.h"
#include "platform/analytics.h"

namespace level {
namespace {

using core::ItemType::IceCream;

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr double EFFECT_DELAY = 0.25;

}  // namespace

void IceCreamItem::OnCreate() {
    view = BuildTreatView(GetObject(), IceCream, false);
    GetObject().SetActive(core::Data().IsItemUnlocked(IceCream));
}

void IceCreamItem::OnUpdate() {
    view.itemQuantity->Set(core::Data().GetItemQuantity(IceCream));
}

bool IceCreamItem::CanUseIceCreamToCustomer(CustomerController& customer) {
    if (isTut || !core::Data().IsItemUnlocked(IceCream) || core::Data().GetItemQuantity(IceCream) <= 0) return false;
    SpendItem(IceCream, "ice_cream_panel");
    platform::GetAnalytics().LogEvent("use_icecream");
    Start(DoIceCreamEffect(customer));
    return true;
}

engine::Sequence IceCreamItem::DoIceCreamEffect(engine::Ref<CustomerController> customer) {
    view.badge->SetActive(false);
    core::PlaySfx(sound::ICE_CREAM);
    engine::Object& prop = CreateIceCreamProp(GetObject().WorldPosition());
    Tweens()
        .MoveWorld(prop, customer->GetObject().WorldPosition() + engine::Units(0, 1.5f), FLIGHT_SECONDS)
        .Eased(engine::Ease::Linear)
        .OnComplete([&prop] { prop.Destroy(); });
    // At normal speed patience comes back about halfway through the flight, 0.25 of 0.5 seconds.
    // The wait counts real time, so a stopped game clock does not hold it up.
    co_await engine::RealSeconds(EFFECT_DELAY);

    customer->OnIceCreamActive();
    view.badge->SetActive(true);
}

}  // namespace level
