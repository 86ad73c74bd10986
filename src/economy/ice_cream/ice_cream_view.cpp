/*
 * Builds the truck's button, the parked truck, its window and the show that follows an upgrade.
 * Texts and pictures that depend on the saved record are left empty here and filled by the
 * controllers' refreshes. Parts that replace each other, such as the claim button and the
 * countdown, are all built at once in the same place and switched later. The upgrade show returns
 * nothing, because it removes itself.
 */
#include "economy/ice_cream/ice_cream_view.h"

#include "core/item_type.h"
#include "economy/rewards/reward.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

std::string ConePicture() {
    return RewardPicture(core::ItemType::IceCream);
}

IceCreamPanelView::Stat AddStat(Object& card, int index, std::string icon, Caption caption) {
    // Rows are 104 apart and 92 high, which leaves a gap of 12: the three stand at 110, 6 and -98.
    Object& row = ui::Card(card, {0, 110 - 104.f * index}, {560, 92}, ui::Flat(ui::CREAM, 24));
    ui::Icon(row, std::move(icon), {-232, 0}, 70);
    ui::Label(row, std::move(caption), {-115, 0}, {146, 80}, ui::Body(30, ui::SOFT_INK, Align::Left));
    ui::Icon(row, "icons/arrow_right", {116, 0}, 36);
    // The two values stand on either side of the arrow and stay empty until SetTextIceCream fills
    // them.
    return {ui::Label(row, "", {28, 0}, {136, 60}, ui::Body(36)),
            ui::Label(row, "", {204, 0}, {136, 60}, ui::Body(36, ui::ShadesOf(ui::Tone::Green).lip))};
}

void BuildLevelMarks(Object& card, int levels, IceCreamPanelView& view) {
    // The bar runs from the centre of the first mark to that of the last: 468 wide for seven
    // levels.
    ui::Card(card, {0, 235}, {78.f * (levels - 1), 14}, ui::Flat(ui::SOFT_INK, 7));
    for (int i = 0; i < levels; ++i) {
        const Vec2 at{ui::RowX(i, levels, 78), 235};
        const std::string number = std::to_string(i + 1);
        // Three badges share each spot: grey stays as the base, pink is for a level reached and
        // the larger gold one for the present level.
        ui::CountBadge(card, number, at, ui::Tone::Grey, 54);
        // CountBadge returns the text, so its parent is stored to switch the whole badge. Marks
        // are added in order, which makes the index equal to the level, though the number shown is
        // one higher.
        view.progressBarElement.push_back(ui::CountBadge(card, number, at, ui::Tone::Pink, 54).GetObject().Parent());
        view.progressLevel.push_back(ui::CountBadge(card, number, at, ui::Tone::Gold, 76).GetObject().Parent());
    }
}

}  // namespace

std::string TruckPicture(int level) {
    // Takes the level as saved, from 0, not the number shown to the player.
    return fmt::format("economy/truck_{}", level);
}

IceCreamButtonView BuildIceCreamButtonView(Object& slot) {
    const auto parts = ui::FeatureButton(slot, "ice_cream", ConePicture(), "", ui::Tone::Pink);
    Object& root = parts.button.GetObject();
    return {
        .btnIcream = parts.button,
        .icreamTime = parts.button.label,
        .icreamAmount = ui::Label(root, "", {0, -18}, {130, 34}, ui::Heading(26)),
        .noti = parts.alert,
        .padlock = ui::Icon(root, "icons/lock", {40, 0}, 58).GetObject(),
    };
}

ParkedTruckView BuildParkedTruckView(Object& anchor) {
    // The picture is empty until the first refresh after parking sets the one for the truck's
    // level.
    ui::KitButton& button = ui::PictureButton(anchor, "ice_cream_truck", "", {}, anchor.size);
    return {button, button.icon, ui::AlertBadge(button.GetObject(), {100, 90})};
}

IceCreamPanelView BuildIceCreamPanelView(Object& root, int levels) {
    const ui::WindowParts window = ui::Window(root, "ice_cream_title"_tr, {1300, 820}, {.ribbon = ui::Tone::Pink});
    IceCreamPanelView view{.close = window.close};

    Object& stall = ui::Card(window.body, {-312, -25}, {570, 650}, {Color::Hex(0x8fd8f5), WHITE, 30, ui::INK, 5});
    view.truck = ui::Picture(stall, "", {0, 110}, {520, 380});
    view.readyCone = ui::Animate(ui::Icon(stall, ConePicture(), {205, 240}, 130).GetObject(), "Wiggle");
    view.quatityIceCream = ui::Counter(stall, ConePicture(), "", {10, -118}, {260, 68});
    view.timeUpgrade = ui::Counter(stall, "icons/clock", "", {10, -240}, {330, 84});
    // The whole counter, so that hiding it takes the clock and the frame away along with the text.
    view.countdown = view.timeUpgrade->GetObject().Parent();
    view.btnClaim = ui::TextButton(stall, "ice_cream_claim", "", {0, -240});

    Object& card = ui::Card(window.body, {297, -25}, {600, 650});
    BuildLevelMarks(card, levels, view);
    view.batch = AddStat(card, 0, ConePicture(), "ice_cream_batch"_tr);
    view.cap = AddStat(card, 1, "icons/chest", "ice_cream_storage"_tr);
    view.wait = AddStat(card, 2, "icons/clock", "ice_cream_wait"_tr);
    view.btnUpgrade =
        ui::PriceButton(card, "ice_cream_upgrade", "icons/ruby", "", {130, -240}, ui::Tone::Blue, {280, 112});
    // A child of the button, so it disappears with it at the top level, where btnMax takes the
    // place of both.
    ui::Label(view.btnUpgrade->GetObject(), "upgrade_action"_tr, {-280, 0}, {240, 90}, ui::Body(44));
    view.btnMax = ui::Label(card, "upgrade_maxed"_tr, {0, -240}, {520, 100}, ui::Heading(56, ui::YELLOW)).GetObject();
    return view;
}

void ShowTruckUpgrade(Object& root, int level, float seconds) {
    Object& show = root.AddChild("truck_upgraded").FillParent();
    ui::Dim(show, Color::Hex(0x24121a, 0.85f));
    ui::Rays(show, {}, 1000);
    ui::Animate(ui::Picture(show, TruckPicture(level), {60, -20}, {780, 570}).GetObject(), "Pop");
    ui::Figure(show, "chef", "cheer", {-480, -110}, 0.8f);
    // The level counts from 0, so reaching level 1 is announced as 2.
    ui::Ribbon(show, "ice_cream_upgraded"_tr.With(level + 1), {0, 380}, 900, ui::Tone::Pink);
    ui::Confetti(show, {0, 100});
    // A tap ends the show early; otherwise the timed Destroy below does. The button is part of the
    // show, so its handler can't outlive the object it refers to.
    ui::TapAnywhere(show, "truck_continue").onClick.Connect(show, [&show] { show.Destroy(); });
    show.Destroy(seconds);
}

}  // namespace economy
