#pragma once

namespace shop {

/// Where a card stands, as analytics tell the shops apart.
enum class ShopPlace { Home, FullInLevel, MiniInLevel };

}  // namespace shop
