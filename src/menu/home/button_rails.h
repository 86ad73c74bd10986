#pragma once

#include <array>
#include <vector>

#include "core/home_screen.h"

namespace menu {

/// Holds the features' buttons along the left, right and bottom edges of its object, and keeps those that show
/// packed in their order, so that any set of them fits without gaps or overlap.
class ButtonRails : public engine::Component {
public:
    /// For any slot but those of the top bar and the side menu.
    engine::Object& AddCell(core::HomeSlot slot);
    /// The first cell of that slot; null when no feature asked for one.
    engine::Object* FindCell(core::HomeSlot slot) const;
    void Arrange();
    /// The part of the screen between the buttons that show on its left and right.
    engine::Rect ClearArea() const;

private:
    struct Cell {
        core::HomeSlot slot;
        engine::Ref<engine::Object> object;
    };
    enum Edge { LEFT, RIGHT, BOTTOM, EDGES };

    static Edge EdgeOf(core::HomeSlot slot);
    static engine::Vec2 PlaceOn(Edge edge, int index);

    void OnCreate() override;
    void OnUpdate() override { Arrange(); }

    std::array<engine::Ref<engine::Object>, EDGES> rails;
    std::vector<Cell> cells;
};

}  // namespace menu
