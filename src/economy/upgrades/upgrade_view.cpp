/*
 * Builds the object trees of the upgrade tab, its grid cells and its two popup windows, and hands
 * back references to the parts that change. The Build functions lay out fixed decoration and leave
 * the varying pictures, texts and states to the caller. `BuildUpgradeTabView` comes first for a
 * tab, because `AddCell` and `AddRow` hang their objects on the grid and detail panel it made.
 * Positions are relative to the parent, with y growing upwards, and what is built later lies on
 * top.
 */
#include "economy/upgrades/upgrade_view.h"

#include "engine/particles.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

constexpr Vec2 CELL_SIZE{240, 256};
// The step from one cell to the next: the cell's size plus a gap of 24 across and 28 down.
constexpr Vec2 CELL_PITCH{264, 284};
constexpr Vec2 GRID_SIZE{840, 680};
constexpr Vec2 DETAIL_SIZE{500, 680};

}  // namespace

UpgradeButtonView BuildUpgradeButtonView(Object& cell, std::string name) {
    UpgradeButtonView view;
    view.button = ui::BareButton(cell, std::move(name), {}, CELL_SIZE);
    Object& face = view.button->GetObject();
    // Built before the card, which covers all of it but a rim of 11 units on each side.
    view.focusFrame = ui::Card(face, {}, CELL_SIZE + Vec2{22, 22}, ui::Solid(ui::Tone::Green, 40));
    ui::Card(face, {}, CELL_SIZE, {WHITE, ui::SAND, 30, ui::INK, 5});
    view.picture = ui::Icon(face, "", {0, 26}, 180);
    view.mysteryBox = ui::Icon(face, "economy/mystery_box", {0, 6}, 180).GetObject();
    // A child of the mystery box, so hiding the box hides the padlock with it.
    view.padlock = ui::Icon(*view.mysteryBox, "icons/lock", {62, -62}, 76).GetObject();

    view.pipRow = face.AddChild("pips", {0, -92});
    // The 3 given to `RowX` is the length of `levels`; the two must change together. Each filled
    // star is a child of its empty one, so switching it off leaves the socket in view.
    for (int i = 0; i < int(view.levels.size()); ++i) {
        Object& socket = ui::Icon(*view.pipRow, "icons/star_empty", {ui::RowX(i, 3, 56), 0}, 54).GetObject();
        view.levels[i] = ui::Icon(socket, "icons/star", {}, 54).GetObject();
    }
    view.recommendTag = ui::Animate(ui::Icon(face, "icons/thumb_up", {-92, 102}, 80).GetObject(), "Pulse");
    // Only the focus frame starts hidden. The mystery box, the filled stars and the recommend tag
    // start visible, so the caller has to set them for its item.
    view.focusFrame->SetActive(false);
    return view;
}

UpgradeTabView BuildUpgradeTabView(Object& root) {
    UpgradeTabView view;
    view.grid = ui::Card(root, {-260, 0}, GRID_SIZE, ui::Flat(ui::DEEP_SAND.Faded(0.6f), 32));

    Object& side = ui::Card(root, {430, 0}, DETAIL_SIZE, ui::Outlined(ui::SAND, 32));
    view.detailPanel = side.AddChild("upgrade_detail");
    view.name = ui::Label(*view.detailPanel, "", {0, 288}, {450, 76}, ui::Heading(46));
    ui::Icon(*view.detailPanel, "effects/glow", {0, 135}, 320);
    view.picture = ui::Icon(*view.detailPanel, "", {0, 135}, 220);
    // Takes the same place as the cost panel below, (0, -255). Neither is hidden here: the caller
    // chooses which one shows.
    view.maxedTag = ui::Card(*view.detailPanel, {0, -255}, {400, 96}, ui::Solid(ui::Tone::Gold, 48));
    ui::Icon(*view.maxedTag, "icons/crown", {-150, 2}, 72);
    ui::Label(*view.maxedTag, "upgrade_maxed"_tr, {34, 0}, {280, 84}, ui::Heading(42));

    // A sibling of the detail panel, not a child, so either can be hidden without the other.
    view.costPanel = side.AddChild("upgrade_cost", {0, -255});
    ui::KitButton& button =
        ui::TextButton(*view.costPanel, "upgrade", "upgrade_action"_tr, {}, ui::Tone::Green, {450, 120});
    Object& face = button.face->GetObject();
    // Moves the label left to make room for the price on the same face: the label spans -205 to 1,
    // the coin 11 to 77 and the price 81 to 211, within a half width of 225.
    button.label->GetObject().At(-102, 0).Sized({206, 90});
    button.label->style.wraps = false;
    ui::Icon(face, "icons/coin", {44, 0}, 66);
    view.price = ui::Label(face, "", {146, 0}, {130, 90}, ui::Heading(48, ui::YELLOW));
    view.price->style.wraps = false;
    view.upgradeBtn = button;
    return view;
}

// Up to six cells go in three columns, more in four, and the whole grid shrinks until it fits but
// never grows. Six cells need 792 by 568 and keep scale 1; seven need 1056 across where 810 is
// free, so they get about 0.77.
Object& UpgradeTabView::AddCell(int index, int count) const {
    const int columns = count <= 6 ? 3 : 4;
    const int rows = (count + columns - 1) / columns;
    const float scale =
        std::min({1.f, (GRID_SIZE.x - 30) / (CELL_PITCH.x * columns), (GRID_SIZE.y - 20) / (CELL_PITCH.y * rows)});
    return grid->AddChild("cell", ui::GridPlace(index, count, columns, CELL_PITCH * scale), CELL_SIZE)
        .Scaled(scale);
}

// Rows are 94 apart and 82 high. Rows 0 and 1 end at -171, above the upgrade button's top edge at
// -195; a row 2 would reach down to -265 and overlap it.
ValueRow UpgradeTabView::AddRow(int index, std::string icon, Caption caption) const {
    Object& row = ui::Card(*detailPanel, {0, -36 - 94.f * index}, {456, 82}, ui::Flat(ui::CREAM, 24));
    ui::Icon(row, std::move(icon), {-186, 0}, 62);
    ui::Label(row, std::move(caption), {-68, 0}, {156, 76}, ui::Body(28, ui::SOFT_INK, Align::Left));
    Text& current = ui::Label(row, "", {52, 0}, {80, 70}, ui::Body(40));
    // Holds the arrow and the new value together, so that one switch hides both when there is no
    // next level to show.
    Object& next = row.AddChild("next");
    ui::Icon(next, "icons/arrow_right", {114, 0}, 38);
    // Filled by position, so the order must stay that of the fields in `ValueRow`.
    return {row, next, current,
            ui::Label(next, "", {178, 0}, {84, 70}, ui::Body(44, ui::ShadesOf(ui::Tone::Green).lip))};
}

// Only displays the amounts: the bar shows `gold` as a part of `price`, and `rubies` is the text
// on the pay button. Charging is left to whoever connects to `payBtn`.
RubyTopUpView BuildRubyTopUpView(Object& root, int gold, int price, int rubies) {
    const ui::WindowParts window = ui::Window(root, "top_up_title"_tr, {900, 720});
    ui::Animate(ui::Picture(window.body, "icons/coins_2", {0, 160}).GetObject(), "Bob");
    ui::Bar(window.body, {0, 10}, {560, 64}).Show(gold, price);
    ui::Icon(window.body, "icons/coin", {-285, 10}, 92);
    ui::Label(window.body, "top_up_question"_tr, {0, -98}, {760, 110}, ui::Body(38));
    return {ui::PriceButton(window.body, "top_up_pay", "icons/ruby", std::to_string(rubies), {0, -236}), window.close};
}

UpgradeHelperView BuildUpgradeHelperView(Object& root) {
    // The window has no close button, so the two buttons returned below are its only exits.
    const ui::WindowParts window = ui::Window(root, "upgrade_helper_title"_tr, {1000, 640}, {.closable = false});
    ui::Figure(window.body, "chef", "talk", {-300, 45}, 0.66f);
    ui::Animate(ui::Icon(window.body, "icons/upgrade", {160, 150}, 140).GetObject(), "Bob");
    ui::Label(window.body, "upgrade_helper_text"_tr, {160, -20}, {540, 180}, ui::Body(38));
    return {
        ui::TextButton(window.body, "helper_upgrade", "upgrade_action"_tr, {210, -205}),
        ui::TextButton(window.body, "helper_play", "upgrade_helper_play"_tr, {-210, -205}, ui::Tone::Blue),
    };
}

void BurstOver(Object& target) {
    Object& burst = target.AddChild("burst");
    burst.Add<Particles>(ParticleStyle{.pictures = {"effects/sparkle"},
                                       .tints = {WHITE, ui::YELLOW},
                                       .burst = 16,
                                       .life = 0.7f,
                                       .size = 60,
                                       .endScale = 0.3f,
                                       .minSpeed = 150,
                                       .maxSpeed = 380});
    // The delay outlasts the sparkles' life of 0.7, so none is cut off. As a child of `target`,
    // the burst also goes when the target does.
    burst.Destroy(1);
}

}  // namespace economy
