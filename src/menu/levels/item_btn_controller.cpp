/*
 * Runs one booster button: its lock, its stock, its choice for the next level and its two lessons.
 * OnEnable settles whether the booster is locked and starts a lesson that is due, while Refresh
 * copies the changing state into the view on each update. A tap goes through OnClick, which
 * changes the choice held by Levels() or opens the shop when the stock is empty. The button
 * remembers its own choice in isActive, so that selecting another level can take it back.
 */
#include "menu/levels/item_btn_controller.h"

#include "core/home_screen.h"
#include "core/item_message_panel.h"
#include "core/shop_access.h"
#include "menu/progress.h"
#include "platform/analytics.h"
#include "guidance/menu_tutorials/menu_overlays.h"

namespace menu {

using namespace engine::literals;
using core::Data;
using guidance::ItemSelectTutorialPanel;

namespace {

void LogTutorial(const char* step, int itemId) {
    platform::GetAnalytics().LogEvent("tut_boost_level_select", {{step, itemId}});
}

void MarkPopupOpen() {
    if (auto* home = engine::Find<core::HomeScreen>()) home->setIndexTab(core::home_tab::POPUP);
}

}  // namespace

void ItemBtnController::OnCreate() {
    view.button->onClick.Connect(*this, [this] { OnClick(); });
    engine::GetInput().onAnyPress.Connect(*this, [this](engine::Vec2) { view.helperHand->SetActive(false); });
}

void ItemBtnController::OnEnable() {
    isActive = false;
    const bool isLocked = !Data().IsItemUnlocked(ItemId());
    const auto unlock = Data().GetItemUnlockCondition(ItemId());
    view.picture->greyed = isLocked;
    view.lockIcon->SetActive(isLocked);
    // The level number means something only in the restaurant that unlocks the booster, so the
    // panel stays hidden in the others.
    view.unlockLevelPanel->SetActive(isLocked && unlock && unlock->chapter == Data().currentChapter);
    if (unlock) view.unlockLevelTxt->Set("level_number"_tr.With(unlock->level));
    Refresh();
    if (!isLocked) RunTutorials();
}

int ItemBtnController::Quantity() const {
    return Data().GetItemQuantity(ItemId());
}

void ItemBtnController::Refresh() {
    // The lock is read from the icon that OnEnable set, so OnEnable must run first, and a new
    // unlock shows at the next enabling.
    const bool isUnlocked = !view.lockIcon->IsActiveSelf();
    const int secondsLeft = isUnlocked ? Data().UnlimitedSecondsLeft(ItemId()) : 0;
    const bool isUnlimited = secondsLeft > 0;
    const bool isChosen = Levels().CheckItemActive(ItemId());
    // Unlimited use outranks a choice, and a choice outranks the stock. The tick, the count and
    // the plus therefore never show together.
    const bool showsStock = isUnlocked && !isUnlimited && !isChosen;

    view.tick->SetActive(isChosen && !isUnlimited);
    view.boostSelected->SetActive(isChosen || isUnlimited);
    view.countBadge->SetActive(showsStock && Quantity() > 0);
    view.plusIcon->SetActive(showsStock && Quantity() <= 0);
    view.itemCount->Set(Quantity());
    view.recommendTag->SetActive(isUnlocked && Levels().GetRecommendItemId() == ItemId());
    view.limitlessPanel->SetActive(isUnlimited);
    // Minutes are not split into hours: 125 seconds read 02:05, and 3725 read 62:05.
    if (isUnlimited) view.limitlessTimeTxt->Set(fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60));
}

void ItemBtnController::RunTutorials() {
    // One lesson at a time; this one stays due for the next time the list opens.
    if (guidance::TutorialOverlay::IsAnyPending()) return;
    const std::string id = std::to_string(ItemId());
    const bool isOwned = Quantity() > 0;
    // The equip lesson needs a booster to equip and a finished buy lesson. In other cases the buy
    // lesson is considered.
    if (isOwned && IsTutorialDone(BuyTutorialId())) {
        AdoptLegacyTutorial("item_equip_tut" + id, ItemId());
        if (!IsTutorialDone(ItemId())) ShowEquipTutorial();
        return;
    }
    AdoptLegacyTutorial("item_buy_tut" + id, BuyTutorialId());
    // For a player who owns some, OnClick would choose the booster instead of opening the shop, so
    // the tap goes to OnClickTut.
    if (BeginTutorial(BuyTutorialId())) ShowBuyTutorial(Guarded([this, isOwned] { isOwned ? OnClickTut() : OnClick(); }));
}

void ItemBtnController::ShowBuyTutorial(engine::Action onTap) {
    LogTutorial("buy", ItemId());
    ItemSelectTutorialPanel::Spawn(ItemSelectTutorialPanel::Lesson::Buy, ItemId(), view.button->GetObject(), std::move(onTap));
}

void ItemBtnController::ShowEquipTutorial() {
    LogTutorial("equip", ItemId());
    BeginTutorial(ItemId());
    ItemSelectTutorialPanel::Spawn(ItemSelectTutorialPanel::Lesson::Equip, ItemId(), view.button->GetObject(), Guarded([this] { OnClick(); }));
}

void ItemBtnController::OnClick() {
    if (!Data().IsItemUnlocked(ItemId())) return core::ItemMessagePanel::Show(Data().GetItemUnlockMessage(ItemId()));
    if (Quantity() <= 0) OnClickTut();
    if (Data().IsUnlimited(ItemId())) return;

    // The toggle asks Levels() and not isActive, as that is where the choice counts. With an empty
    // stock this comes out false, and the booster is removed.
    isActive = Quantity() > 0 && !Levels().CheckItemActive(ItemId());
    isActive ? Levels().AddItem(ItemId()) : Levels().RemoveItem(ItemId());
    Refresh();
}

void ItemBtnController::OnClickTut() {
    auto* shop = engine::Find<core::ShopAccess>();
    if (!shop) return;
    shop->OpenShopPanel(core::shop_tab::BOOSTERS);
    // The equip lesson follows when the shop closes, unless it has been done before.
    if (!IsTutorialDone(ItemId())) shop->SetOnShopClose(Guarded([this] { ShowEquipTutorial(); }));
    MarkPopupOpen();
}

void ItemBtnController::OnSelectLevelChange() {
    // The flag is cleared in the same step, so a second call removes nothing.
    if (std::exchange(isActive, false)) Levels().RemoveItem(ItemId());
}

}  // namespace menu
