/*
 * Lays out the December window and its day cells, but decides no state. BuildDecemberView makes
 * the frame, the scrolling list, the countdown and an empty slot for an offer. AddDay is then
 * called once per day and returns the parts of the cell, which the day's element shows or hides as
 * the date and the claims require.
 */
#include "economy/december/december_view.h"

#include "economy/rewards/reward.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

// Narrower than COLUMN_WIDTH by 16, which is the gap between neighbouring cells.
constexpr Vec2 CELL_SIZE{178, 194};
constexpr float COLUMN_WIDTH = 194;
constexpr float MARGIN = 10;
constexpr std::array SPECIAL_DAYS{5, 10, 15, 20, 25, 31};

}  // namespace

DecemberView BuildDecemberView(Object& root) {
    const ui::WindowParts window =
        ui::Window(root, "december_title"_tr, {1340, 900}, {.frame = ui::Tone::Green, .paper = Color::Hex(0xe4f4fb)});
    ui::Card(window.body, {-130, -32}, {1000, 750}, ui::Flat(Color::Hex(0x3a5693), 28));
    ui::Label(window.body, "december_next_gift"_tr, {505, 315}, {250, 60}, ui::Body(30));
    ui::Picture(window.body, "economy/december_tree", {505, 100}, {230, 230});
    return {
        .list = ui::List(window.body, "december_days", Axis::Vertical, {-130, -32}, {1000, 730}),
        .txtCountdown = ui::Counter(window.body, "icons/clock", "", {512, 255}, {232, 56}),
        .close = window.close,
        .offerSlot = window.body.AddChild("december_offer", {505, -215}, {250, 380}),
    };
}

// Call it with rising days, since each call sets the length of the list anew from its own row.
DecemberCell DecemberView::AddDay(int day, const core::CookingReward& reward) const {
    const int row = (day - 1) / COLUMNS;
    // Measured down from the top of the list to the middle of the cell: row 0 lies half a row
    // below the margin, row 1 one and a half.
    const Vec2 at{ui::RowX((day - 1) % COLUMNS, COLUMNS, COLUMN_WIDTH), -MARGIN - (row + 0.5f) * ROW_HEIGHT};
    const DayCard::Look look{fmt::format("december_day_{}", day), DayTitle(day),
                             PlainRewardPicture(reward.ItemID), fmt::format("x{}", reward.Quantity),
                             std::ranges::count(SPECIAL_DAYS, day) > 0};
    const DayCard card = BuildDayCard(list->Content(), look, at, CELL_SIZE);
    Object& root = card.button->GetObject().Anchored(anchor::TOP);
    // One margin is the space above the first row, the other the space below the last.
    list->SetContentLength((row + 1) * ROW_HEIGHT + 2 * MARGIN);
    // The cover starts without a picture; the missed tag and the video badge are made for every
    // day, whatever its date, so that a later refresh only has to switch them.
    return {
        .card = card,
        .cover = ui::Icon(root, "", {0, -22}, 136),
        .txtMissed = AddDayTag(card, "december_missed"_tr, true),
        .videoBadge = ui::Animate(ui::Icon(root, "icons/video", {56, 10}, 68).GetObject(), "Pulse"),
    };
}

}  // namespace economy
