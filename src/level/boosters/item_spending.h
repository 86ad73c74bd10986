#pragma once

#include <string>

namespace level {

/// Uses one of an item, reports where, and saves.
void SpendItem(int itemId, const std::string& place);

/// Pays rubies for some of an item and reports where; the caller saves. False, changing nothing, when the player has
/// too few.
bool BuyItem(int itemId, int amount, int price, const std::string& place);

}  // namespace level
