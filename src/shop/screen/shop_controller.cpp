/*
 * Builds the shop's screen once, then shows it on a chosen tab, fills the ruby tab and closes the
 * shop again. Opening the shop and switching tabs both end in `OnShow`, which shows one panel,
 * asks the tiles whether they are offered, and opens the shop only if it is not open yet. The ruby
 * panel lives shorter than the rest: `OnShow` or `OnShowMore` builds it, a switch of tabs keeps
 * it, and `FinishClosing` drops it. `AddTile` puts its cell into the view, so `OnCreate` must have
 * run before.
 */
#include "shop/screen/shop_controller.h"

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/item_type.h"
#include "core/ui_controller.h"
#include "engine/scroll_view.h"
#include "shop/cards/money_cards.h"
#include "shop/cards/shop_item_btn_controller.h"
#include "shop/cards/shop_video_controller.h"

namespace shop {

using namespace engine::literals;
using core::Data;
using engine::Object;
namespace shop_tab = core::shop_tab;

struct ShopController::RubyLayout {
    /// Numbered from the cheapest.
    std::vector<int> packs;
    // Has an effect only when the shop's place is `Home`; elsewhere `ShowRubyLayout` leaves the
    // video card out.
    bool hasVideo = false;

    // A full layout gets the narrow cells and no card for showing more.
    bool IsFull() const { return packs.size() == RUBY_PACKS; }
};

namespace {

constexpr float SHOP_CLOSE_SECONDS = 0.15f;

int Segment() {
    return core::PlayerClassifyController::Instance().GetPlayerClassifyLevel();
}

/// The boosters chosen before a level give their first three away here; the others do so inside a level.
bool OffersFreeClaim(int itemId) {
    using namespace core::ItemType;
    return itemId == Anti_OverCook || itemId == Double_Coin || itemId == Instant_Cook || itemId == AutoServe;
}

}  // namespace

void ShopController::OnCreate() {
    GetObject().SetActive(false);
    view = BuildShopView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    view.tabs[0]->onClick.Connect(*this, [this] { OnClickPackagePanel(); });
    view.tabs[1]->onClick.Connect(*this, [this] { OnClickItemPanel(); });
    view.tabs[2]->onClick.Connect(*this, [this] { OnClickRubyPanel(); });
    Data().onDataChange.Connect(*this, [this] { view.ruby->Set(Data().Ruby()); });
    AddCards();
}

void ShopController::AddCards() {
    for (int number = 1; number <= BUNDLES; ++number) {
        AddPackageCell(view, fmt::format("bundle_{}", number)).Add<ShopPackController>(number, place);
    }
    const auto& items = core::ItemType::ALL;
    for (int i = 0; i < int(items.size()); ++i) {
        AddBoosterCell(view, fmt::format("shop_item_{}", items[i]), i, int(items.size()))
            .Add<ShopItemBtnController>(items[i], OffersFreeClaim(items[i]));
    }
}

Object& ShopController::AddTile(std::string name, TilePlace tilePlace, std::function<bool()> isOffered) {
    Object& cell = AddPackageCell(view, std::move(name));
    // The first such tile goes to index 0 and the next to 1, so they stand ahead of the bundles in
    // the order of the calls.
    if (tilePlace == TilePlace::BeforeBundles) cell.SetSiblingIndex(leadingTiles++);
    tiles.push_back({cell, std::move(isOffered)});
    return cell;
}

void ShopController::OpenShopPanel(int panelIndex) {
    if (IsOpen()) Appear();  // an open shop makes its entrance again, sound and all; a closed one does in `OnShow`
    ShowTab(panelIndex);
}

void ShopController::ShowTab(int panelIndex) {
    tempPanelIndex = std::clamp(panelIndex, shop_tab::PACKAGES, shop_tab::RUBIES);
    OnShow();
}

void ShopController::OnShow() {
    // The segment is the index into this table, so it must be from 0 to 4.
    static const RubyLayout BY_SEGMENT[] = {
        {{1, 2, 3}, true}, {{1, 2, 4}, true}, {{2, 3, 4}, true}, {{2, 3, 4, 5}}, {{3, 4, 5, 6}},
    };
    // A close still under way has to end before the tabs are set: a later `FinishClosing` would
    // hide the boosters and drop the ruby panel of a shop that is open again.
    closing.Complete();
    for (int i = 0; i < int(view.tabs.size()); ++i) view.tabs[i]->SetOnSilently(i + 1 == tempPanelIndex);
    engine::SetActive(view.packagePanel, tempPanelIndex == shop_tab::PACKAGES);
    view.itemPanel->SetActive(tempPanelIndex == shop_tab::BOOSTERS);
    view.rubyPanelContainer->SetActive(tempPanelIndex == shop_tab::RUBIES);
    // Built only when there is none, so the full layout from `OnShowMore` survives a look at
    // another tab.
    if (!rubyPanel && tempPanelIndex == shop_tab::RUBIES) ShowRubyLayout(BY_SEGMENT[Segment()]);
    RefreshOffers();
    view.ruby->Set(Data().Ruby());
    // A mere switch of tabs ends here, which keeps the packages scrolled where the player left
    // them.
    if (IsOpen()) return;
    view.packagePanel->SetOffset(0);
    Open();
}

void ShopController::PushUi() {
    core::UIController::Instance().PushUitoStack(*this);
}

void ShopController::OnShowMore() {
    const int segment = Segment();
    ShowRubyLayout({{1, 2, 3, 4, 5, 6}, segment == 1 || segment == 2});
    RefreshOffers();
}

void ShopController::ShowRubyLayout(const RubyLayout& layout) {
    DropRubyPanel();
    rubyPanel = view.rubyPanelContainer->AddChild("RubyPanel");
    const auto addCell = [&](std::string name) -> Object& {
        return AddRubyCell(*rubyPanel, std::move(name), layout.IsFull());
    };
    if (layout.hasVideo && place == ShopPlace::Home) addCell("free_rubies").Add<ShopVideoController>();
    for (const int number : layout.packs)
        addCell(fmt::format("rubies_{}", number)).Add<ShopRubyBtnController>(number, place);
    removeAdsCard = addCell("remove_ads").Add<ShopRemoveAds>().GetObject();
    if (layout.IsFull()) return;
    Object& more = addCell("more_rubies");
    BuildShowMoreCard(more).onClick.Connect(more, [&more] { ShopRubyBtnController::OnClickShowMore(more); });
}

void ShopController::RefreshOffers() {
    for (const Tile& tile : tiles) engine::SetActive(tile.cell, tile.isOffered());
    ArrangePackages(view);
    // `removeAdsCard` belongs to the ruby panel, so it may be used only while there is one.
    if (!rubyPanel) return;
    removeAdsCard->SetActive(Data().RemoveAds() == 0);
    ArrangeRubyCells(*rubyPanel);
}

void ShopController::DropRubyPanel() {
    if (!rubyPanel) return;
    rubyPanel->SetActive(false);
    // The member is null from here on, which makes the next `OnShow` on the ruby tab build a new
    // panel.
    std::exchange(rubyPanel, nullptr)->Destroy();
}

void ShopController::OnHide() {
    if (!IsOpen()) return;
    Close(SHOP_CLOSE_SECONDS, ui::Fate::Hide);
    closing = AfterReal(SHOP_CLOSE_SECONDS, [this] { FinishClosing(); });
}

void ShopController::FinishClosing() {
    view.itemPanel->SetActive(false);
    DropRubyPanel();
    // Taken out before it is called, so a callback that sets `onShopClose` anew does not lose the
    // new one.
    if (const engine::Action callback = std::exchange(onShopClose, {})) callback();
}

void ShopDoor::OnCreate() {
    ui::FeatureButton(GetObject(), "shop", "icons/shop", "shop_title"_tr, ui::Tone::Red)
        .button.onClick.Connect(*this, [this] { OpenShopPanel(shop_tab::PACKAGES); });
}

}  // namespace shop
