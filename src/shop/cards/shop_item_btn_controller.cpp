/*
 * Runs a booster card that sells a fixed amount for rubies or gives it once for free. OnCreate
 * builds the view that the other methods fill in, and OnEnable brings it up to date with the
 * player's data. A tap goes through OnClickBuy, which settles the price and then calls Buy or
 * leads to the ruby panel. Buy changes and saves the data at once; the flying icons that follow
 * only update what the card shows.
 */
#include "shop/cards/shop_item_btn_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/item_message_panel.h"
#include "core/tooltip_controller.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"
#include "shop/collaborators.h"
#include "shop/screen/shop_controller.h"

namespace shop {

using namespace engine;
using core::Data;

void ShopItemBtnController::OnCreate() {
    view = BuildBoosterCard(GetObject(), itemId, AMOUNT);
    tooltip =
        view.tooltipAnchor->Add<core::TooltipController>(Caption::Key(fmt::format("shop_item_effect_{}", itemId)));
    view.buyBtn->onClick.Connect(*this, [this] { OnClickBuy(); });
    view.infoBtn->onClick.Connect(*this, [this] { OnClickInfo(); });
}

void ShopItemBtnController::OnEnable() {
    const bool isUnlocked = Data().IsItemUnlocked(itemId);
    view.itemCount->Set(Data().GetItemQuantity(itemId));
    view.itemIcon->GetObject().greyed = !isUnlocked;
    view.lockIcon->SetActive(!isUnlocked);
    view.buyBtn->SetInteractable(isUnlocked);
    ShowPrice();
    if (IsFree()) OfferTutorial();
}

// True while the card offers the claim, the booster is unlocked and the claim is unused. Once Buy
// has called ClaimFree this turns false, and ShowPrice brings the ruby price back.
bool ShopItemBtnController::IsFree() const {
    return canClaimFree && Data().IsItemUnlocked(itemId) && !Data().HasClaimFree(itemId);
}

void ShopItemBtnController::ShowPrice() {
    const bool isFree = IsFree();
    view.freeCostText->SetActive(isFree);
    view.rubyIcon->SetActive(!isFree);
    view.costText->Set(isFree ? "" : std::to_string(Data().GetItemCost(itemId)));
}

void ShopItemBtnController::OfferTutorial() {
    const core::LevelPtr& level = core::LevelDataController::Instance().currentLevel;
    // Points at the claim only in the very level that unlocks this booster; with no current level
    // nothing is shown.
    if (!level || Data().GetItemUnlockCondition(itemId) != core::LevelId{level->chapter, level->id}) return;
    auto* tutor = Find<FreeItemTutor>();
    Object* overlay = FindObject("CanvasOverlay");
    if (!tutor || !overlay) return;
    tutor->ShowFreeItemTutorial(itemId, *overlay, view.buyBtn->GetObject(), Guarded([this] { OnClickBuy(); }));
}

void ShopItemBtnController::OnClickInfo() {
    if (Data().IsItemUnlocked(itemId)) return tooltip->OnClickNormalTip();
    core::ItemMessagePanel::Show(Data().GetItemUnlockMessage(itemId));
}

void ShopItemBtnController::OnClickBuy() {
    if (isOnclicked || !IsRunning()) return;
    isOnclicked = true;
    AfterReal(LOCK_SECONDS, [this] { isOnclicked = false; });  // outlasts the switch of tabs below

    // Worked out afresh at the tap. A free claim costs 0, which Buy takes as the sign to mark the
    // claim as used.
    const int price = IsFree() ? 0 : Data().GetItemCost(itemId);
    if (Data().Ruby() >= price) return Buy(price);
    if (auto* shop = GetObject().GetInParents<ShopController>()) shop->OnClickRubyPanel();
}

void ShopItemBtnController::Buy(int price) {
    constexpr const char* PLACE = "shop_boost";
    Data().AddRuby(-price);
    services::LogRubyFlow(services::FlowType::Sink, PLACE, price);
    services::LogItemFlow(services::FlowType::Source, PLACE, itemId, AMOUNT);
    if (price == 0) Data().ClaimFree(itemId);
    Data().AddItem(itemId, AMOUNT);
    Data().SetProgressDailyTask(core::DailyTaskId::BuyBoosters, AMOUNT);
    Data().SaveData(true);
    core::PlaySfx("reward");
    for (int i = 0; i < AMOUNT; ++i) FlyIcon(i);
    ShowPrice();
    services::APIController::Instance().LogEventSpentRuby(price, "buy_item");
}

void ShopItemBtnController::FlyIcon(int index) {
    constexpr float SCATTER = 100.5f, PROP_SIZE = 96;
    Object& prop = ui::Icon(GetObject(), view.itemIcon->picture, {}, PROP_SIZE).GetObject();
    prop.z = -0.1f;
    const Vec2 scatter{Random().Range(-SCATTER, SCATTER), Random().Range(-SCATTER, SCATTER)};
    const Vec2 home = GetObject().ToLocal(view.itemIcon->GetObject().WorldPosition());
    // Each icon scatters for 0.75 s and then flies home in 0.25 + 0.06 * index seconds, so the
    // three land after 1.00, 1.06 and 1.12 s, one tick after another.
    Tweens()
        .Move(prop, scatter, 0.75f)
        .Eased(Ease::OutQuint)
        .RealTime()
        .Then(Tweens().Move(prop, home, 0.25f + 0.06f * float(index)).Eased(Ease::InQuad))
        .OnComplete([this, &prop] {
            prop.Destroy();
            OnIconArrived();
        });
}

void ShopItemBtnController::OnIconArrived() {
    constexpr float POP_SECONDS = 0.1f;
    // Buy has already added the whole amount, so the first icon to land shows the new total.
    view.itemCount->Set(Data().GetItemQuantity(itemId));
    core::PlaySfx("tick");
    const auto settle = [this](float t) {
        // The scale falls from 1.25 to 1. With the factor 3.34 the min reaches 1 at a t of about
        // 0.09, just before the tween ends at 0.1, so the icon finishes at exactly its normal
        // size.
        view.itemIcon->GetObject().Scaled(1.25f - 0.25f * std::min(1.f, 3.34f * std::sqrt(t)));
    };
    // Icons land 0.06 s apart but a pop lasts 0.1 s, so the previous one is stopped first;
    // otherwise two tweens would set the scale at once.
    pop.Kill();
    pop = Tweens().Value(0, POP_SECONDS, POP_SECONDS, settle).Eased(Ease::Linear).RealTime();
}

}  // namespace shop
