/*
 * Lays out the whole track panel and does the arithmetic of the strip. BuildTrackView adds the
 * lanes with the scrolling strip, then the banner with progress and mascot, then the title, the
 * buttons and the hidden information layer, and returns references to what changes later. The
 * panel fills the strip through AddRowCell, and both it and TrackProgress move the strip to
 * positions given by StripOffset. The same row width underlies cells, strip length and offsets, so
 * these have to change together.
 */
#include "passes/track/track_view.h"

#include <algorithm>

#include "engine/rig.h"
#include "engine/scroll_view.h"
#include "passes/pass.h"

namespace passes {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 ROW{290.89f, 630};
// The offset at which the strip is scrolled fully to the right. The visible width is derived from
// it: 31 rows of 290.89 make 9017.59, less 8039 leaves about 978.6.
constexpr float FAR_END = 8039;
constexpr float STRIP_LENGTH = ROW.x * (CHEST + 1);
constexpr Vec2 STRIP{STRIP_LENGTH - FAR_END, ROW.y};
constexpr float INNER_WIDTH = 1340, BANNER_Y = 280, LANES_Y = -160;
// The fixed heads of the two lanes take what the strip leaves of the inner width, about 361.4.
constexpr float HEADS_WIDTH = INNER_WIDTH - STRIP.x;

void AddBanner(TrackView& view, Object& body, const PassRecord& record) {
    Object& banner = ui::Picture(body, record.Picture("banner"), {0, BANNER_Y}).GetObject();
    view.progress = ui::Bar(banner, {20, -68}, {560, 64}, Tone::Green);
    ui::Icon(banner, record.Picture("ticket"), {-270, -66}, 116);
    // Holds both the number and the star, so hiding this one object on a complete track removes
    // either.
    view.levelHolder = ui::Card(banner, {310, -66}, {100, 100}, ui::Solid(record.look.tone, 50));
    view.txtLevelReward = ui::Label(*view.levelHolder, {}, {}, {90, 72}, ui::Heading(52));
    view.txtLevelReward->GetObject().Named("pass_level");
    view.imgLevelRewardZero = ui::Icon(*view.levelHolder, "icons/star", {0, 2}, 72).GetObject();
    view.countDownText = ui::Counter(banner, "icons/clock", {}, {36, 22}, {400, 58});
    view.go = ui::TextButton(banner, "pass_go", "pass_go"_tr, {520, -58}, Tone::Green, {230, 100});
    // Takes the first act's clip, so a pass must have at least one act in its mascotCycle.
    view.skeCharacter = ui::Figure(body, fmt::format("passes/{}", record.name), record.look.mascotCycle.front().clip,
                                   {-500, 166}, 0.86f);
}

void AddLanes(TrackView& view, Object& body, const PassRecord& record) {
    Object& lanes = body.AddChild("Lanes", {0, LANES_Y});
    // Each lane is half a row high, 315, so the paid cards of the rows fall on the upper lane and
    // the free ones on the lower.
    const Vec2 lane{INNER_WIDTH, ROW.y / 2};
    ui::Card(lanes, {0, lane.y / 2}, lane, {Color::Hex(0xffe590), Color::Hex(0xffc45c)});
    ui::Card(lanes, {0, -lane.y / 2}, lane, {record.look.lane, ui::CREAM});
    ui::Card(lanes, {}, {INNER_WIDTH, 32}, ui::Flat(ui::INK));
    // Shifted right by half the width of the heads, so that the strip ends at the right edge of
    // the lanes and the heads fill the space to its left.
    view.strip = ui::List(lanes, "pass_strip", Axis::Horizontal, {HEADS_WIDTH / 2, 0}, STRIP);
    view.strip->SetContentLength(STRIP_LENGTH);

    const Vec2 head{HEADS_WIDTH, lane.y};
    Object& gold = ui::Card(lanes, {-STRIP.x / 2, lane.y / 2}, head, ui::Solid(Tone::Orange, 0));
    ui::Rays(gold, {0, 62}, 200);
    ui::Animate(ui::Picture(gold, record.Picture("gold_ticket"), {0, 68}, {230, 165}).GetObject(), "Bob");
    ui::Label(gold, "pass_gold"_tr, {0, -28}, {330, 58}, ui::Heading(42, ui::YELLOW));
    // The button and the text below occupy nearly the same place; ShowGoldPassState picks one of
    // them.
    view.btnOpenGoldPassPanel =
        ui::TextButton(gold, "pass_activate", "pass_activate"_tr, {0, -100}, Tone::Green, {280, 84});
    view.txtOpenedGoldPassPanel = ui::Label(gold, "pass_activated"_tr, {0, -98}, {320, 64}, ui::Heading(40));

    Object& free = ui::Card(lanes, {-STRIP.x / 2, -lane.y / 2}, head, ui::Solid(record.look.tone, 0));
    ui::Icon(free, record.Picture("ticket"), {0, 36}, 190);
    ui::Label(free, "pass_free"_tr, {0, -86}, {330, 58}, ui::Heading(42));
    // A clear card with an ink outline, added last so that the frame lies over the edges of lanes,
    // heads and strip.
    ui::Card(lanes, {}, {INNER_WIDTH + 4, ROW.y + 4}, {CLEAR, CLEAR, 4, ui::INK, 5});
}

void AddInfoLayer(TrackView& view, Object& root, const PassRecord& record) {
    view.infoLayer = ui::AddPanel<ui::Panel>(root, "pass_info_layer");
    Object& layer = view.infoLayer->GetObject();
    ui::Dim(layer, Color::Hex(0x24121a, 0.94f));
    Object& body = ui::PanelBody(layer);
    ui::Ribbon(body, "pass_info_title"_tr, {0, 390}, 880, record.look.tone);

    const std::pair<std::string, Caption> steps[]{
        {"icons/dish", record.countsFirstWinsOnly ? "pass_info_win_new"_tr : "pass_info_win"_tr},
        {record.Picture("ticket"), "pass_info_tickets"_tr},
        {"icons/gift", "pass_info_rewards"_tr},
        {record.Picture("chest"), "pass_info_gold"_tr},
    };
    const int count = int(std::size(steps));
    for (int i = 0; i < count; ++i) {
        Object& card = ui::Card(body, {ui::RowX(i, count, 350), 0}, {300, 460}, ui::Outlined(ui::CREAM, 36));
        ui::Icon(card, steps[i].first, {0, 100}, 200);
        ui::Label(card, steps[i].second, {0, -116}, {268, 200}, ui::Body(34));
        // Half of the 350 between two cards, so the arrow stands midway between this card and the
        // one before. The first card has none.
        if (i > 0) ui::Icon(card, "icons/arrow_right", {-175, 100}, 84);
    }
    ui::Label(body, "pass_info_continue"_tr, {0, -340}, {900, 70}, ui::Heading(44));
    // Covers the layer, so a tap anywhere on it closes the information.
    view.closeInfo = ui::TapAnywhere(layer, "pass_info_close");
    // Built hidden; the information button makes it appear.
    layer.SetActive(false);
}

}  // namespace

// Level 0 shows the star in place of a number, as the first row of the strip does.
void TrackView::ShowLevel(int level) const {
    txtLevelReward->Set(level);
    SetActive(txtLevelReward, level > 0);
    imgLevelRewardZero->SetActive(level == 0);
}

void TrackView::ScrollTo(int level) const {
    strip->SetOffset(StripOffset(level));
}

TrackView BuildTrackView(Object& root, const PassRecord& record) {
    ui::Dim(root);
    Object& body = ui::PanelBody(root);
    ui::Card(body, {0, -35}, {INNER_WIDTH + 52, 932}, ui::Solid(record.look.tone, 40));

    TrackView view;
    AddLanes(view, body, record);
    AddBanner(view, body, record);
    ui::Ribbon(body, Caption::Key(fmt::format("{}_title", record.name)), {30, 436}, 760, record.look.tone);
    view.openInfo = ui::IconButton(body, "pass_info", "icons/info", {540, 416}, Tone::Blue, 88);
    view.close = ui::CloseButton(body, {660, 416});
    // Comes last so that the layer covers the track together with its buttons.
    AddInfoLayer(view, root, record);
    return view;
}

Object& AddRowCell(const TrackView& view, int level) {
    // The place is the middle of the cell, measured from the left end of the content: row 0 is
    // centred at about 145.4 and row 2 at about 727.2.
    const Vec2 at{ROW.x * (float(level) + 0.5f), 0};
    return view.strip->Content().AddChild(fmt::format("row_{}", level), at, ROW).Anchored(anchor::LEFT);
}

float StripOffset(int level) {
    // Level 5 gives 4 * 290.89 = 1163.56, which puts row 4 at the left edge. Level 0 would give a
    // negative offset and is held at 0, and from level 29 on the result is held at FAR_END, so the
    // strip never runs past its last row.
    return std::clamp(ROW.x * float(level - 1), 0.f, FAR_END);
}

}  // namespace passes
