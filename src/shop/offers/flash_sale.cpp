/*
 * Opens a booster sale once the stored wait has run out, choosing the bundle from the level just
 * played and the price from the player's rank. CanShowFlashSale picks an item, GroupOf turns it
 * into a bundle, and the panel sells the matching product. Two preferences carry the state between
 * showings: when the last sale opened and how long to wait after it, which depends on whether the
 * player bought or refused.
 */
#include "shop/offers/flash_sale.h"

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/item_type.h"
#include "core/pref_keys.h"
#include "platform/preferences.h"
#include "shop/timing.h"

namespace shop {

using namespace engine::literals;
using core::Data;
using platform::Prefs;
namespace pref = core::pref;

namespace {

constexpr core::LevelId GATE{2, 6};
constexpr float WAIT_AFTER_PURCHASE = 24 * HOUR, WAIT_AFTER_REFUSAL = 48 * HOUR;

/// The groups of boosters on sale, as their products number them.
enum FlashGroup { FS_01 = 1, FS_02, FS_03, FS_04 };

// Ids that are not named here, 0 included, fall into FS_01, so there is a bundle for whatever
// LackedItem returns.
int GroupOf(int itemId) {
    using namespace core::ItemType;
    if (itemId == Add_Seconds || itemId == Double_Coin) return FS_02;
    if (itemId == Second_Chance || itemId == Instant_Cook) return FS_03;
    return itemId == AutoServe ? FS_04 : FS_01;
}

int LackedItem(const core::PlayedLevelData& played) {
    const bool isWon = played.result == core::PlayedLevelData::WON;
    // A lost level with a nonzero loseType uses that value directly as the item id, without
    // looking at quantities.
    if (!isWon && played.loseType != 0) return played.loseType;
    // Boosters used in a won level are compared among themselves; a win without boosters, or a
    // loss of type 0, compares the full item list.
    const auto candidates = isWon && !played.UsedBoosterList.empty() ? played.UsedBoosterList : Data().GetAllItemIds();
    return candidates.empty() ? 0 : FlashSaleController::GetIdOfSmallestQuantity(candidates);
}

}  // namespace

bool FlashSaleController::CanShowFlashSale() {
    const bool hasWaited = UtcStamp() - Prefs().GetFloat(pref::FLASH_SALE) > Prefs().GetFloat(pref::FLASH_SALE_WAIT);
    const auto& played = core::LevelDataController::Instance().playedLevelData;
    if (!hasWaited || !GATE.IsPassed() || !played) return false;
    DisplayFlashSale(LackedItem(*played));
    return true;
}

int FlashSaleController::GetIdOfSmallestQuantity(const std::vector<int>& itemIds) {
    const int first = Data().GetItemQuantity(itemIds.front());
    // Searches from the back for a quantity no larger than the first one. Quantities 5, 2, 4, 9
    // give the third id, as 9 is too many and 4 is not. The first id matches itself, so a nonempty
    // list always yields a result; an empty one must not be passed.
    return *std::find_if(itemIds.rbegin(), itemIds.rend(),
                         [first](int id) { return Data().GetItemQuantity(id) <= first; });
}

void FlashSaleController::DisplayFlashSale(int itemId) {
    // Stamped on opening rather than closing, so the wait counts from the moment the sale
    // appeared.
    Prefs().SetFloat(pref::FLASH_SALE, UtcStamp());
    OfferPanel::Spawn<FlashSalePanelController>("flash_sale_panel", GroupOf(itemId), GetSalePackIndex());
}

int FlashSaleController::GetSalePackIndex() {
    // Rank 1 gives 0, rank 3 gives 2, and higher ranks stay at 2. The panel adds 1 for the product
    // name, so group 2 at rank 3 sells flash2_3.
    return std::clamp(Data().Rank() - 1, 0, 2);
}

FlashSalePanelController::FlashSalePanelController(int group, int tier)
    : group(group), sale(Merchandise::Of(services::product::Id(fmt::format("flash{}_{}", group, tier + 1)))) {}

void FlashSalePanelController::OnCreate() {
    const OfferLook look{.title = "product_flash"_tr,
                         .pitch = "flash_pitch"_tr,
                         .picture = fmt::format("shop/flash_{}", group),
                         .sticker = "flash_sticker"_tr,
                         .ribbon = ui::Tone::Orange,
                         .frame = ui::Tone::Purple};
    const OfferView view = BuildOfferView(GetObject(), look, sale.goods, sale.packId, {});
    view.countDownText->Set("flash_only_now"_tr);
    view.countDownImg->SetActive(true);
    quitPanel = BuildLeaveOfferView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnShowQuitPanel(); });
    view.buy->onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });
    quitPanel.stay->onClick.Connect(*this, [this] { OnHideQuitPanel(); });
    quitPanel.leave->onClick.Connect(*this, [this] { OnHide(); });
    Open();
}

void FlashSalePanelController::OnClickBuy() {
    Prefs().SetInt(sale.packId, 1);
    Prefs().SetFloat(pref::FLASH_SALE_WAIT, WAIT_AFTER_PURCHASE);
    LogGoods("flash_sale", sale.goods);
    if (sale.goods.ruby > 0) LogBoughtRubies(sale.goods.ruby);
    // UnlessClosed looks at whether the panel is open at this moment, so it has to be evaluated
    // before Close below.
    HandOver(sale.goods, UnlessClosed(ContinueChain));
    Data().AddIapDaily(sale.price);
    Close();
}

void FlashSalePanelController::OnHide() {
    // If Close refuses, nothing more happens, so the chain is not continued twice and a late call
    // cannot overwrite the wait.
    if (!Close()) return;
    OnHideQuitPanel();
    Prefs().SetFloat(pref::FLASH_SALE_WAIT, WAIT_AFTER_REFUSAL);
    ContinueChain();
}

}  // namespace shop
