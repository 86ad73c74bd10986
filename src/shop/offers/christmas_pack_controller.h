#pragma once

#include "shop/offers/offer_view.h"

namespace shop {

/// The December calendar's ruby pack. It can be bought once, and then stays there greyed out.
class ChristmasPackController : public engine::Component {
public:
    static bool HasPurchased();

    void InitPack();
    void OnCompleteBuyPack();

private:
    void OnCreate() override;

    DecemberPackView view;
    int rubyAmount = 0;
};

}  // namespace shop
