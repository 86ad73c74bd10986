/*
 * Lays out the home screen's feature buttons on three rails. AddCell creates a cell on the rail
 * its slot belongs to and keeps the list sorted by slot. Arrange walks that list on each update
 * and hands out places, so a button that appears or vanishes shifts the ones after it without a
 * call from its feature. OnCreate has to run before AddCell, which needs the rails.
 */
#include "menu/home/button_rails.h"

#include <algorithm>

#include "core/effects/hud_parts.h"
#include "engine/engine.h"

namespace menu {

using core::HomeSlot;
using engine::Object;
using engine::Vec2;

namespace {

constexpr float PITCH = 160;
constexpr int ROWS = 5;
constexpr Vec2 FIRST_AT_SIDE{95, -190};
constexpr Vec2 FIRST_AT_BOTTOM{95, 82};
constexpr float SIDE_SLIDE = 900;
constexpr float BOTTOM_SLIDE = 300;

// A cell counts as showing when a direct child is switched on itself. Features hide the button
// inside the cell, not the cell.
bool ShowsButton(const Object& cell) {
    return std::ranges::any_of(cell.Children(), &Object::IsActiveSelf);
}

}  // namespace

void ButtonRails::OnCreate() {
    const auto addRail = [this](const char* name, Vec2 anchor, Vec2 hiddenAt) -> Object& {
        Object& rail = GetObject().AddChild(name).Anchored(anchor);
        rail.Add<core::AnimHideUI>(hiddenAt);
        return rail;
    };
    rails[LEFT] = addRail("offer_rail", engine::anchor::TOP_LEFT, {-SIDE_SLIDE, 0});
    rails[RIGHT] = addRail("event_rail", engine::anchor::TOP_RIGHT, {SIDE_SLIDE, 0});
    rails[BOTTOM] = addRail("bottom_rail", engine::anchor::BOTTOM_LEFT, {0, -BOTTOM_SLIDE});
}

Object& ButtonRails::AddCell(HomeSlot slot) {
    Object& cell = rails[EdgeOf(slot)]->AddChild("slot", PlaceOn(EdgeOf(slot), 0), core::HOME_SLOT_SIZE);
    // Inserting at the upper bound puts a second cell of the same slot after the first, which
    // keeps FindCell returning the earliest.
    cells.insert(std::ranges::upper_bound(cells, slot, {}, &Cell::slot), {slot, cell});
    return cell;
}

Object* ButtonRails::FindCell(HomeSlot slot) const {
    const auto found = std::ranges::find(cells, slot, &Cell::slot);
    return found == cells.end() ? nullptr : found->object.Get();
}

void ButtonRails::Arrange() {
    std::array<int, EDGES> taken{};
    for (const Cell& cell : cells) {
        // A destroyed cell stays in the list as an empty reference and takes no place.
        if (!cell.object) continue;
        const Edge edge = EdgeOf(cell.slot);
        cell.object->At(PlaceOn(edge, taken[edge]));
        // A hidden cell gets the next free place but does not use it up, so the cell after it
        // lands on the same spot.
        if (ShowsButton(*cell.object)) ++taken[edge];
    }
}

engine::Rect ButtonRails::ClearArea() const {
    engine::Rect area = engine::Screen().Bounds();
    for (const Cell& cell : cells) {
        // Cells on the bottom rail never narrow the area; hidden ones are left out.
        if (!cell.object || !ShowsButton(*cell.object)) continue;
        const engine::Rect taken = cell.object->WorldRect();
        if (EdgeOf(cell.slot) == LEFT) area.min.x = std::max(area.min.x, taken.max.x);
        if (EdgeOf(cell.slot) == RIGHT) area.max.x = std::min(area.max.x, taken.min.x);
    }
    return area;
}

ButtonRails::Edge ButtonRails::EdgeOf(HomeSlot slot) {
    // Relies on the order of HomeSlot: left slots come before SuperChef, right ones run from there
    // up to Shop, and the bottom ones start at Shop.
    if (slot >= HomeSlot::Shop) return BOTTOM;
    return slot >= HomeSlot::SuperChef ? RIGHT : LEFT;
}

Vec2 ButtonRails::PlaceOn(Edge edge, int index) {
    if (edge == BOTTOM) return FIRST_AT_BOTTOM + Vec2{PITCH * index, 0};
    // Fills a column of five downwards, then moves one column inwards. Index 7 is column 1, row 2,
    // so {255, -510} on the left and {-255, -510} on the right.
    const Vec2 fromLeft = FIRST_AT_SIDE + Vec2{PITCH * (index / ROWS), -PITCH * (index % ROWS)};
    return edge == LEFT ? fromLeft : Vec2{-fromLeft.x, fromLeft.y};
}

}  // namespace menu
