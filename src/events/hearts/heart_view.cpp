/*
 * Builds the heart panel and its rows and hands back references to the parts that change later.
 * Prizes, amounts and statuses are left blank here, for the panel and the row components to fill
 * in.
 */
#include "events/hearts/heart_view.h"

#include "engine/rig.h"
#include "engine/scroll_view.h"

namespace events {

using namespace engine;

namespace {

constexpr float TRACK_HEIGHT = 480;

HeartMeter AddMeter(Object& parent, Vec2 at) {
    Object& meter = parent.AddChild("heart_meter", at, {880, 130});
    ui::ProgressBar& bar = ui::Bar(meter, {}, {700, 64}, ui::Tone::Red);
    ui::Animate(ui::Icon(meter, HEART_LOOK.icon, {-365, 0}, 124).GetObject(), "Pulse");
    Object& plate = ui::Card(meter, {375, 0}, {120, 120}, ui::Outlined(ui::CREAM, 60));
    // The prize icon starts without a picture, which ShowNextReward supplies.
    return {bar, ui::Icon(plate, {}, {}, 90)};
}

}  // namespace

HeartRowView BuildHeartRow(Object& row, int index) {
    constexpr float RAIL_Y = -180, FLOAT_STAGGER = 0.37f;
    // The panel computes its scroll offsets from this same pitch, so a row of another width would
    // throw them off.
    row.Sized({HEART_ROW_PITCH, TRACK_HEIGHT});
    ui::Picture(row, HEART_LOOK.Art("rail"), {0, RAIL_Y});
    Object& balloon = row.AddChild("balloon", {0, 25});
    // The start phase keeps neighbouring balloons out of step: row 3 gives 1.11, which wraps to
    // 0.11 of the cycle.
    balloon.Add<Animator>().Play("Bob", std::fmod(FLOAT_STAGGER * float(index), 1.f));
    HeartRowView view{.bgLevelBG = ui::Picture(balloon, {}),
                      .prize = AddPrize(balloon, {0, 62}, 140),
                      .txtLevel = ui::CountBadge(row, {}, {0, RAIL_Y}, ui::Tone::Gold, 76),
                      .lockImgs = ui::Icon(balloon, "icons/lock", {0, -62}, 62).GetObject()};
    view.tickImgs = ui::Card(balloon, {0, -62}, {72, 72}, ui::Solid(ui::Tone::Green, 36));
    ui::Icon(*view.tickImgs, "icons/tick", {}, 54);
    return view;
}

HeartView BuildHeartView(Object& root) {
    HeartView view{.frame = BuildEventFrame(root, HEART_LOOK, {.countdown = {0, 328}, .go = {470, -325}})};
    Object& body = *view.frame.mainLayer;
    view.track = ui::List(body, "heart_track", Axis::Horizontal, {0, 30}, {1270, TRACK_HEIGHT});
    // The panel's own meter has to be first, because the tutorial points at meters[0].
    view.meters = {AddMeter(body, {-170, -325}), AddMeter(*view.frame.infoLayer, {0, -250})};
    return view;
}

}  // namespace events
