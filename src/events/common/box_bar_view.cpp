/*
 * Builds a progress bar with reward boxes and returns a view for moving the boxes and showing them
 * open or closed. `BuildBoxBar` creates every box without a position along the bar, so the caller
 * has to `Place` each one afterwards.
 */
#include "events/common/box_bar_view.h"

namespace events {
namespace {

constexpr int PRIZES_IN_A_BOX = 3;

BoxView AddBox(Object& bar, int index) {
    Object& place = bar.AddChild("box");
    return {.button = ui::PictureButton(place, fmt::format("reward_box_{}", index), {}, {0, 14}, {112, 112}),
            .levelText = ui::Label(place, {}, {0, -58}, {110, 46}, ui::Heading(34)),
            .tooltip = AddPrizeBubble(place, {0, 170}, PRIZES_IN_A_BOX)};
}

}  // namespace

int BoxGrade(int box, int boxCount) {
    // With five boxes, box 4 gets the grandest picture and box 2 gets grade 2.
    return box + 1 == boxCount ? GRANDEST_BOX : box;
}

void BoxBarView::Place(int box, float share) const {
    // Moves the button's parent, so the label and tooltip go along. A share of 0.75 lands 0.25 *
    // 720 = 180 right of the bar's centre.
    boxes[box].button->GetObject().Parent()->At((engine::Clamp01(share) - 0.5f) * WIDTH, 0);
}

void BoxBarView::ShowOpen(int box, bool open) const {
    boxes[box].button->icon->picture = BoxPicture(BoxGrade(box, int(boxes.size())), open);
}

BoxBarView BuildBoxBar(Object& parent, Vec2 at, const EventLook& look, int boxCount) {
    Object& root = ui::Card(parent, at, {BoxBarView::WIDTH + 180, 170}, ui::Outlined(ui::CREAM, 40)).Named("box_bar");
    Object& bar = root.AddChild("bar", {18, 6});
    const Vec2 start{-BoxBarView::WIDTH / 2 - 30, 0};
    BoxBarView view{.root = root, .prgImg = ui::Bar(bar, {}, {BoxBarView::WIDTH, 44}, look.tone)};
    ui::Icon(bar, look.icon, start + Vec2{0, 12}, 100);
    view.countLevel = ui::Label(bar, {}, start + Vec2{0, -58}, {130, 46}, ui::Heading(34, ui::YELLOW));
    for (int i = 0; i < boxCount; ++i) view.boxes.push_back(AddBox(bar, i));
    return view;
}

}  // namespace events
