#pragma once

#include "events/common/event_views.h"

namespace events {

/// The grade of a box's picture: the last box is always the grandest.
int BoxGrade(int box, int boxCount);

/// One reward box on the bar.
struct BoxView {
    Ref<ui::KitButton> button;
    Ref<engine::Text> levelText;
    PrizeBubble tooltip;  ///< rubies, unlimited energy, an item
};

/// A progress bar with reward boxes along it.
struct BoxBarView {
    static constexpr float WIDTH = 720;

    Ref<Object> root;
    Ref<ui::ProgressBar> prgImg;
    Ref<engine::Text> countLevel;
    std::vector<BoxView> boxes;

    /// Moves a box to that share of the bar's length.
    void Place(int box, float share) const;
    void ShowOpen(int box, bool open) const;
};

BoxBarView BuildBoxBar(Object& parent, Vec2 at, const EventLook& look, int boxCount);

}  // namespace events
