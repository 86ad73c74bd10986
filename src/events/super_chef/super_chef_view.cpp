/*
 * Lays out the ranking screen, its rows and the notice, and returns references to the parts that
 * the controllers fill and wire. Rows are built with empty pictures and texts, which InitItem sets
 * later. The reward button starts hidden, and the panel controller shows it when a reward is due.
 */
#include "events/super_chef/super_chef_view.h"

#include "engine/scroll_view.h"

namespace events {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 ROW_SIZE{820, 110};
constexpr Vec2 LIST_AT{190, -20}, LIST_SIZE{860, 740};
constexpr Vec2 GO_AT{-450, -335};
constexpr int TOOLTIP_SLOTS = 4;

}  // namespace

void RankRowView::SetIsPlayer(bool isPlayer) const {
    // Both looks are set in full, because a reused row may pass from the player to a rival and
    // back.
    bgRank->style = isPlayer ? ui::Solid(Tone::Gold, 30) : ui::Outlined(ui::CREAM, 30);
    txtName->style = isPlayer ? ui::Heading(44, WHITE, Align::Left) : ui::Body(40, ui::INK, Align::Left);
    // Has to come after the style is assigned, which replaces the whole style and this setting
    // with it.
    txtName->style.wraps = false;
}

RankRowView BuildRankRow(Object& row) {
    return {.bgRank = row.Sized(ROW_SIZE).Add<Box>(ui::Outlined()),
            .medal = ui::Icon(row, {}, {-345, 0}, 100),
            .avaListImg = ui::Icon(row, {}, {-235, 2}, 98),
            .txtRank = ui::Label(row, {}, {-345, -6}, {76, 56}, ui::Heading(38)),
            .txtName = ui::Label(row, {}, {-30, 0}, {290, 64}),
            .txtPoint = ui::Counter(row, "icons/dish", {}, {215, 0}, {170, 52}),
            .chest = ui::PictureButton(row, "rank_chest", {}, {354, 2}, {92, 92})};
}

void RankingView::PointTooltipAt(const Object& chest) const {
    Object& bubble = *toolTips.root;
    // The chest and the bubble have different parents, so the position goes through world space.
    // The bubble's centre lands half its width plus 80 to the left: 280 for a bubble 400 wide.
    bubble.At(bubble.Parent()->ToLocal(chest.WorldPosition()) - Vec2{bubble.size.x / 2 + 80, 0});
}

RankingView BuildRankingView(Object& root) {
    RankingView view{.frame = BuildEventFrame(root, CHEF_LOOK, {.countdown = {-445, 310}, .go = GO_AT})};
    Object& body = *view.frame.mainLayer;
    ui::Figure(body, "chef", "cheer", {-450, 85}, 0.68f);
    ui::Picture(body, CHEF_LOOK.Art("podium"), {-450, -170});
    ui::Sparkles(body, {-450, 80}, {320, 340});

    ui::Card(body, LIST_AT, LIST_SIZE + Vec2{0, 10}, ui::Outlined(Color::Hex(0x24365f), 30));
    view.contentSpawn = ui::List(body, "ranking", Axis::Vertical, LIST_AT, LIST_SIZE);
    // The centre lies 50 above the list's lower edge: -20 - (370 - 50) = -340.
    view.pinnedRow = body.AddChild("own_rank", LIST_AT - Vec2{0, LIST_SIZE.y / 2 - 50});
    // Takes the place of the go button, which the panel hides when it shows this one.
    view.btnReward = ui::TextButton(body, "chef_reward", "event_claim"_tr, GO_AT, Tone::Gold, {300, 108});
    ui::Animate(view.btnReward->GetObject(), "Pulse").SetActive(false);
    view.toolTips = AddPrizeBubble(body, {}, TOOLTIP_SLOTS, ui::Tail::Right);
    return view;
}

ChefNoticeView BuildChefNotice(Object& root) {
    const ui::WindowParts window = ui::Window(root, CHEF_LOOK.Text("title"), {900, 740}, {.ribbon = CHEF_LOOK.tone});
    ui::Rays(window.body, {0, 120}, 380);
    ui::Icon(window.body, "icons/trophy", {0, 120}, 230);
    ui::Label(window.body, CHEF_LOOK.Text("notice"), {0, -95}, {740, 160});
    return {ui::TextButton(window.body, "event_go", "event_play"_tr, {0, -250}), window.close};
}

}  // namespace events
