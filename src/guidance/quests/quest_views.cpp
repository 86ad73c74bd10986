/*
 * Lays out the quest button, the quest window with its rows, and the place of the floating card,
 * and hands back references to the parts that change later. The builders only create and position
 * things: texts left empty here, visibility and click handlers are up to the controllers that
 * receive the views. Positions are offsets from the parent, with y growing upwards.
 */
#include "guidance/quests/quest_views.h"

#include "engine/rig.h"

namespace guidance {

using namespace engine;

namespace {

constexpr float ROW_WIDTH = 1200;

/// "Swap" over a price.
Button& AddSwapButton(Object& row, std::string name, std::string icon, Caption price, Vec2 at, ui::Tone tone) {
    Button& button =
        ui::PriceButton(row, std::move(name), std::move(icon), std::move(price), at + Vec2{0, -16}, tone, {196, 84});
    // The label is a child of the button, so it hides along with it. At 62 above the button's
    // middle, its lower edge is at 62 - 17 = 45, just over the button's top edge at 42.
    ui::Label(button.GetObject(), "quest_swap"_tr, {0, 62}, {200, 34}, ui::Body(25, ui::SOFT_INK));
    return button;
}

}  // namespace

QuestButtonView BuildQuestButtonView(Object& slot) {
    const auto parts = ui::FeatureButton(slot, "quests", "goals/quests", "quest_button"_tr, ui::Tone::Blue);
    Object& tag = ui::Card(parts.button.GetObject(), {-30, 62}, {88, 36}, ui::Solid(ui::Tone::Green, 18));
    ui::Label(tag, "quest_new"_tr, {}, {78, 36}, ui::Heading(22)).style.wraps = false;
    return {.questBtn = parts.button,
            .newQuestNoti = ui::Animate(tag.Named("quests_new"), "Wiggle"),
            .questCompletedNoti = parts.alert.Named("quests_ready")};
}

QuestPanelView BuildQuestPanelView(Object& root) {
    const ui::WindowParts window = ui::Window(root, "quest_button"_tr, {1320, 900}, {.ribbon = ui::Tone::Blue});
    Object& footer = ui::Card(window.body, {0, -318}, {ROW_WIDTH, 156}, ui::Outlined(Color::Hex(0xcfe8fb)));
    // The tick, the guide text and the claim button take nearly the same spot in the footer, so
    // the panel must show one of them at a time. The initializers have to follow the field order
    // of QuestPanelView.
    return {
        .body = window.body,
        .tick = AddTick(footer, {250, 0}, 90),
        .questTittle = ui::Label(window.body, "", {-260, 325}, {480, 60}, ui::Body(36, ui::SOFT_INK, Align::Right)),
        .countDownText = ui::Counter(window.body, "icons/clock", "", {190, 325}, {360, 64}),
        .guideText = ui::Label(footer, "quest_guide"_tr, {180, 0}, {400, 130}, ui::Body(32)),
        .progress = ui::Bar(footer, {-305, 0}, {510, 58}, ui::Tone::Gold),
        .giftBox = ui::Figure(footer, "goals/quest_chest", "idle_click", {490, 4}),
        .claimBtn = ui::TextButton(footer, "quest_chest", "common_claim"_tr, {190, 0}),
        .close = window.close,
    };
}

QuestRowView BuildQuestRowView(Object& body, int index, int rubyPrice) {
    // All four action parts of a row sit at this one point, which works only while a single one is
    // visible.
    constexpr Vec2 ACTION{484, 0};
    const auto name = [&](const char* stem) { return fmt::format("quest_{}_{}", stem, index + 1); };
    // Rows are 154 high and 168 apart, with centres at 196, 28 and -140. The third ends at -217,
    // just above the footer's top edge at -240, so a fourth would run into the footer.
    Object& row = ui::Card(body, {0, 196 - 168.f * index}, {ROW_WIDTH, 154}).Named(name("row"));
    return {
        .root = row,
        .icon = AddRosetteIcon(row, index, {-522, 0}, 134),
        .lines = AddGoalLines(row, -440, 440, 230),
        .rewardText = AddPrize(row, "icons/coin", {315, 0}),
        .claimBtn = ui::TextButton(row, name("claim"), "common_claim"_tr, ACTION, ui::Tone::Green, {196, 96}),
        .adsRefreshBtn = AddSwapButton(row, name("swap_ad"), "icons/video", "quest_free"_tr, ACTION, ui::Tone::Purple),
        .rubyRefreshBtn =
            AddSwapButton(row, name("swap_ruby"), "icons/ruby", std::to_string(rubyPrice), ACTION, ui::Tone::Blue),
        .tickIcon = AddTick(row, ACTION),
    };
}

Object& AddQuestCardPlace(Object& canvas) {
    // To the right of the daily tasks' toasts, which may show at the same time.
    return canvas.AddChild("quest_card", {950, 270}).Anchored(anchor::BOTTOM_LEFT);
}

}  // namespace guidance
