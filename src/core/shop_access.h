#pragma once

#include "engine/entity.h"

namespace core {

namespace shop_tab {
inline constexpr int PACKAGES = 1;
inline constexpr int BOOSTERS = 2;
inline constexpr int RUBIES = 3;
}  // namespace shop_tab

/// The home screen's shop, for the features that send the player there. Reach it with
/// `engine::Find<core::ShopAccess>()`, and do nothing when there is none.
class ShopAccess {
public:
    virtual ~ShopAccess() = default;

    /// Takes a `shop_tab`.
    virtual void OpenShopPanel(int panelIndex) = 0;
    virtual void CloseShopPanel() = 0;
    /// Replaces what runs when the shop next closes. Pass it through `Guarded`.
    virtual void SetOnShopClose(engine::Action onShopClose) = 0;
};

}  // namespace core
