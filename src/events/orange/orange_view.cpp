/*
 * Builds the widgets that the orange harvest adds to its event button, and the orchard panel with
 * its trees, watering can and box bar. Both builders hold no event logic: they return references
 * that the controllers animate and fill.
 */
#include "events/orange/orange_view.h"

#include "engine/rig.h"

namespace events {

using namespace engine;

OrangeButtonView BuildOrangeButton(const EventButtonView& button) {
    Object& root = button.button->GetObject();
    ui::ProgressBar& bar = AddButtonBar(button, ui::Tone::Green);
    Object& box = ui::Icon(root, {}, {56, 8}, 50).GetObject().Named("orange_box");
    // The text takes the place and the style of the bar's own label, so the bar has to be built
    // first.
    return {.prgImg = bar,
            .txtFill = ui::Label(root, {}, bar.GetObject().position, {120, 40}, bar.label->style),
            .imgBoxReward = box.Get<Image>(),
            .btnAnim = root.Add<Animator>("orange_button"),
            .skeWaterBtn = ui::Figure(root, "watering_can", "idle", {-46, 30}, 0.3f)};
}

OrchardView BuildOrchardView(Object& root, int boxCount) {
    struct Planting {
        Vec2 at;
        float scale;
    };
    // The order matters to the panel controller, which listens to the animation events of the last
    // tree in this list.
    constexpr Planting TREES[]{{{-260, -150}, 0.8f}, {{260, -150}, 0.8f}, {{0, -215}, 1}};

    OrchardView view{.frame = BuildEventFrame(root, ORANGE_LOOK, {.countdown = {0, 328}, .go = {470, -318}})};
    Object& body = *view.frame.mainLayer;
    view.orchard = body.AddChild("orchard", {-130, 20}, {860, 480});
    for (const auto& [at, scale] : TREES)
        view.skeTree.push_back(ui::Figure(*view.orchard, "orange_tree", "idle_lv1", at, scale));
    // Measured from the orchard's top right corner, where it waters the trees from.
    view.skeWater = ui::Figure(*view.orchard, "watering_can", "idle", {165, -350});
    // The can's later move to POURING_AT is given from this same corner, so a new anchor would
    // shift the pouring place too.
    view.skeWater->GetObject().Named("watering_can").Sized({280, 290}).Anchored(anchor::TOP_RIGHT);
    view.bar = BuildBoxBar(body, {-165, -315}, ORANGE_LOOK, boxCount);
    return view;
}

}  // namespace events
