#pragma once

#include "shop/collaborators.h"

namespace shop {

class ShopController;

/// Whether that pass is running, has been introduced, and its gold pass is still to be bought.
bool IsGoldPassOffered(services::PassFamily pass);

/// The packages tab's tiles for other features: the three gold passes, the bought spin and the VIP calendar.
void AddFeatureTiles(ShopController& shop);

}  // namespace shop
