#pragma once

#include "core/ui_view.h"
#include "engine/scroll_view.h"

namespace menu {

/// The choice of the interface language, which takes effect at once.
class LanguagesPanel : public core::UIView {
public:
    static void Spawn(engine::Object& parent);

    void OnHide() override { Close(); }

private:
    /// The languages from the eighth on show only once the list has scrolled down a row.
    static constexpr int FIRST_INDEX_BELOW = 7;
    static constexpr float SCROLL_STOP_DISTANCE = 20, MIN_SCROLL_SPEED = 600;

    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::ScrollView> contentRect;
    int index = 0;
    bool isScrolled = false;
};

}  // namespace menu
