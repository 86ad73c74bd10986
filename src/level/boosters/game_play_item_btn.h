#pragma once

#include "level/boosters/booster_view.h"

namespace level {

/// A booster on the pause panel. A tap ticks it for use when play goes on, or asks to buy it when none is owned.
class GamePlayItemBtn : public engine::Component {
public:
    explicit GamePlayItemBtn(int itemId) : itemId(itemId) {}

    void OnClick();

    engine::Signal<bool> onTicked;
    engine::Signal<> onClickBuy;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();
    /// Shows the time that an unlimited booster has left, or nothing when it has none.
    void AutoUse(int secondsLeft) const;

    const int itemId;
    BoosterButtonView view;
    bool isActive = false;        ///< ticked since the panel opened
    bool activeFromMenu = false;  ///< already chosen for this level
};

}  // namespace level
