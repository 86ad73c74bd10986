#pragma once

#include "engine/engine.h"

namespace menu {

/// One of the tabs down the window's left side.
struct TabView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> selected, icon, locker, notice;
    engine::Ref<engine::Object> caption;      ///< the icon's, which shows once the cover's caption has gone
    engine::Ref<engine::Object> lockCaption;  ///< over the cover, which fades before it
};

struct DetailPanelView {
    engine::Ref<engine::Text> restaurantName;
    engine::Ref<engine::Button> close, btnCheat;
    TabView levels, ingredients, machines;
    engine::Ref<engine::Object> levelPage, upgradePage;
    engine::Ref<engine::Object> panelGold;
    engine::Ref<engine::Text> txtGold;
};

/// Measured from the top of the screen.
inline constexpr engine::Vec2 GOLD_BAR_IN{-540, -52}, GOLD_BAR_OUT{-540, 260};

DetailPanelView BuildDetailPanelView(engine::Object& root);

}  // namespace menu
