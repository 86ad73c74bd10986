#pragma once

#include "shop/goods.h"
#include "shop/offers/offer_panel.h"
#include "shop/offers/offer_view.h"

namespace shop {

/// Now and then, after a level, offers a bundle of the boosters that the player lacks, priced for their rank.
namespace FlashSaleController {

/// When one is due, opens it and answers true.
bool CanShowFlashSale();
/// The last booster of which the player holds no more than of the first. `itemIds` is not empty.
int GetIdOfSmallestQuantity(const std::vector<int>& itemIds);
void DisplayFlashSale(int itemId);
/// The price tier, 0 to 2.
int GetSalePackIndex();

}  // namespace FlashSaleController

/// The panel of one flash sale. Its close button asks first, since the offer does not come back.
class FlashSalePanelController : public OfferPanel {
public:
    /// `group` counts from 1 and `tier` from 0.
    FlashSalePanelController(int group, int tier);

    void OnClickBuy();
    void OnShowQuitPanel() { quitPanel.root->SetActive(true); }
    void OnHideQuitPanel() { quitPanel.root->SetActive(false); }
    void OnHide() override;

private:
    void OnCreate() override;

    int group;
    Merchandise sale;
    LeaveOfferView quitPanel;
};

}  // namespace shop
