/*
 * Builds the piggy's button, window and stage, and returns references to the parts that the
 * controllers drive. The window's figures are used once, while it is built: the bar, the marks,
 * the title and the hint do not follow the record afterwards. Parts that are needed later, such as
 * the explanation and the confetti, are made at once and hidden, so that a controller only has to
 * switch them on.
 */
#include "economy/piggy_bank/piggy_bank_view.h"

#include "services/purchases/cooking_iap_button.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

constexpr Vec2 BAR_SIZE{546, 56};

// The level is also the name of the skin, so the rig needs a skin for each level that can be
// reached.
Rig& AddPig(Object& parent, int level, Vec2 at, float scale) {
    Rig& pig = ui::Figure(parent, "piggy", "idle", at, scale);
    pig.SetSkin(std::to_string(level));
    return pig;
}

/// The bar, with a mark where the piggy can be bought and one where it is full.
Object& BuildStorageBar(Object& body, const PiggyFigures& figures) {
    // The gauge measures 606 by 186, which leaves room around the bar for the icons and for the
    // numbers below it. It is also what the introduction points at.
    Object& gauge = body.AddChild("piggy_gauge", {270, -20}, BAR_SIZE + Vec2{60, 130});
    ui::Bar(gauge, {0, 20}, BAR_SIZE, ui::Tone::Pink).SetFill(float(figures.rubies) / figures.storage);
    for (const int mark : {figures.minimum, figures.storage}) {
        // Turns a share of the storage into an offset from the middle of the bar. With a storage
        // of 500, the mark at 300 lies at (0.6 - 0.5) * 546 = 54.6 and the full mark at 273, the
        // right end.
        const float x = (float(mark) / figures.storage - 0.5f) * BAR_SIZE.x;
        // The full mark keeps its rubies whether it is reached or not. The other is locked below
        // the minimum and ticked from it on: with a minimum of 300, 299 rubies show the lock and
        // 300 the tick.
        const char* icon = mark == figures.storage ? "icons/rubies_2"
                           : figures.rubies < mark ? "icons/lock"
                                                   : "icons/tick";
        ui::Icon(gauge, icon, {x, 24}, 76);
        ui::Label(gauge, std::to_string(mark), {x, -42}, {120, 50}, ui::Body(36));
    }
    return gauge;
}

Object& BuildExplanation(Object& root) {
    constexpr const char* PICTURES[] = {"icons/trophy", "icons/piggy", "icons/rubies_3"};
    const Caption texts[] = {"piggy_step_win"_tr, "piggy_step_fill"_tr, "piggy_step_break"_tr};
    Object& layer = root.AddChild("piggy_explanation").FillParent();
    ui::Dim(layer, Color::Hex(0x3a1f2c));
    ui::Ribbon(layer, "piggy_title"_tr, {0, 350}, 880, ui::Tone::Pink);
    for (int i = 0; i < 3; ++i) {
        const float x = ui::RowX(i, 3, 450);
        ui::Rays(layer, {x, 70}, 400);
        ui::Icon(layer, PICTURES[i], {x, 70}, 240);
        ui::Label(layer, texts[i], {x, -170}, {400, 200}, ui::Heading(38));
        // Half the column spacing of 450 to the left puts the arrow midway between this picture
        // and the one before, so the first has none.
        if (i > 0) ui::Icon(layer, "icons/arrow_right", {x - 225, 70}, 90);
    }
    layer.SetActive(false);
    return layer;
}

}  // namespace

// The label starts empty; SetupData sets the caption, the fill and the alert.
PiggyButtonView BuildPiggyButtonView(Object& slot) {
    const auto parts = ui::FeatureButton(slot, "piggy_bank", "icons/piggy", "", ui::Tone::Teal);
    return {parts.button, parts.alert, parts.button.label,
            ui::Bar(parts.button.GetObject(), {0, -26}, {110, 24}, ui::Tone::Pink)};
}

PiggyPanelView BuildPiggyPanelView(Object& root, const PiggyFigures& figures) {
    // Decides the title, the ribbon, the rays and the hint together. A piggy that holds more than
    // its storage counts as full too.
    const bool isFull = figures.rubies >= figures.storage;
    const ui::WindowParts window = ui::Window(root, isFull ? "piggy_full_title"_tr : "piggy_title"_tr, {1280, 800},
                                              {.ribbon = isFull ? ui::Tone::Gold : ui::Tone::Pink});
    Object& body = window.body;
    if (isFull) ui::Rays(body, {-320, 50}, 540, ui::ShadesOf(ui::Tone::Gold).light);
    AddPig(body, figures.level, {-320, -130}, 1);
    ui::Counter(body, "icons/ruby", std::to_string(figures.rubies), {-310, -250}, {280, 90});

    // Full is tested first, as it also meets the minimum. With a minimum of 300 and a storage of
    // 500, 200 rubies give the filling hint, 350 the ready one and 500 the full one.
    const Caption hint = isFull                             ? "piggy_hint_full"_tr
                         : figures.rubies < figures.minimum ? "piggy_hint_filling"_tr.With(figures.minimum)
                                                            : "piggy_hint_ready"_tr;
    ui::Label(body, hint, {270, 170}, {600, 190}, ui::Body(40));

    PiggyPanelView view{
        .body = body,
        .storageProgress = BuildStorageBar(body, figures),
        .timeLeftText = ui::Counter(body, "icons/clock", "00:00:00", {280, -140}, {270, 60}),
        .buyBtn = services::BuyButton(body, "piggy_buy", services::product::PIGGY_BANK, {270, -265}, {400, 120}),
        .inforBtn = ui::IconButton(body, "piggy_info", "icons/info", {-540, 270}, ui::Tone::Blue, 84),
        .close = window.close,
    };
    // Attached to the root and not to the body, so that it covers the whole window. The tap area
    // belongs to the layer and so comes and goes with it.
    view.inforLayer = BuildExplanation(root);
    view.hideInforBtn = ui::TapAnywhere(*view.inforLayer, "piggy_info_close");
    return view;
}

PiggyStage BuildPiggyStage(Object& root, int level) {
    // The bar is for the announcement of a full piggy; the purchase uses only the pig and the
    // confetti.
    const PiggyStage stage{AddPig(root, level, {0, -220}, 1.4f), ui::Bar(root, {0, -320}, {420, 56}, ui::Tone::Pink),
                           ui::Confetti(root, {0, 100})};
    stage.pig->realTime = false;
    SetActive(stage.bar, false);
    stage.confetti->SetActive(false);
    return stage;
}

}  // namespace economy
