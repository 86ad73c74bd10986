#pragma once

#include "core/shop_access.h"
#include "core/ui_view.h"
#include "shop/cards/shop_place.h"
#include "shop/screen/shop_view.h"

namespace shop {

/// The shop: one panel with a tab each for packages, boosters and rubies. The ruby tab is laid out for the player's
/// segment when it is first shown, and thrown away when the shop closes.
class ShopController : public core::UIView {
public:
    explicit ShopController(ShopPlace place = ShopPlace::Home) : place(place) {}

    /// Takes a `core::shop_tab`.
    void OpenShopPanel(int panelIndex);
    void OnShow() override;
    void OnHide() override;
    void OnClickPackagePanel() { ShowTab(core::shop_tab::PACKAGES); }
    void OnClickItemPanel() { ShowTab(core::shop_tab::BOOSTERS); }
    void OnClickRubyPanel() { ShowTab(core::shop_tab::RUBIES); }
    /// Swaps the segment's few ruby packs for all of them.
    void OnShowMore();
    void PushUi();

    enum class TilePlace { BeforeBundles, AfterBundles };
    /// Adds a card to the packages tab and returns its empty cell, which may be made wider. `isOffered` is asked each
    /// time the shop shows.
    engine::Object& AddTile(std::string name, TilePlace tilePlace, std::function<bool()> isOffered);

    /// Runs once, when the shop has closed.
    engine::Action onShopClose;

private:
    struct Tile {
        engine::Ref<engine::Object> cell;
        std::function<bool()> isOffered;
    };
    struct RubyLayout;

    void OnCreate() override;
    void AddCards();
    void ShowTab(int panelIndex);
    void ShowRubyLayout(const RubyLayout& layout);
    void RefreshOffers();
    void DropRubyPanel();
    void FinishClosing();

    ShopPlace place;
    ShopView view;
    std::vector<Tile> tiles;
    engine::Ref<engine::Object> rubyPanel, removeAdsCard;
    engine::Tween closing;
    int leadingTiles = 0;
    int tempPanelIndex = core::shop_tab::PACKAGES;
};

/// The same shop for use inside a level, where there is no reward popup.
class ShopInGameController : public ShopController {
public:
    ShopInGameController() : ShopController(ShopPlace::FullInLevel) {}
};

/// The shop's button on the home screen, and the way in for other features while the shop itself is hidden.
class ShopDoor : public engine::Component, public core::ShopAccess {
public:
    explicit ShopDoor(ShopController& shop) : shop(shop) {}

    ShopController& Shop() const { return *shop; }

    void OpenShopPanel(int panelIndex) override { shop->OpenShopPanel(panelIndex); }
    void CloseShopPanel() override { shop->OnHide(); }
    void SetOnShopClose(engine::Action onShopClose) override { shop->onShopClose = std::move(onShopClose); }

private:
    void OnCreate() override;

    engine::Ref<ShopController> shop;
};

}  // namespace shop
