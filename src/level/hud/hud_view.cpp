/*
 * Builds the visible parts of a level's HUD and hands back references to the pieces that change
 * during play. BuildHudView lays out the top strip and leaves some pieces hidden or empty for
 * other code to switch on or fill. Arrange then places whichever boosters are active, so it has to
 * run after they are switched. The combo row, its burst, the rising text and the goal card are
 * built by separate functions, whose callers keep the state and decide how long the objects live.
 */
#include "level/hud/hud_view.h"

#include "level/level_art.h"
#include "ui/kit.h"

namespace level {
namespace {

using namespace engine;

/// Heights are measured down from the top of the screen.
constexpr float MAIN_ROW = -58, SECOND_ROW = -130;
constexpr float FIRST_BOOSTER_X = 4.3f * UNIT, NARROW_ASPECT = 1.7f, NARROW_SCALE = 0.8f;
constexpr Vec2 BOARD_SIZE{440, 68};
constexpr auto PAPER = Color::Hex(0xfffdf6);

// Offsets count from the chosen anchor, by default the top middle, so a negative y moves down from
// the screen's edge.
Object& AtTop(Object& strip, std::string name, Vec2 at, Vec2 from = anchor::TOP) {
    return strip.AddChild(std::move(name), at).Anchored(from);
}

void AddObjectiveBoard(Object& strip, const LevelGoal& goal, HudView& view) {
    Object& board = AtTop(strip, "objective_board", {10, MAIN_ROW});
    // This makes the object 512 wide against the card's 440. The icon below is centred at -206 and
    // 100 wide, so it reaches -256, exactly half of 512.
    view.objectiveBoard = board.Sized(BOARD_SIZE + Vec2{72, 20});
    ui::Card(board, {}, BOARD_SIZE, ui::Outlined(PAPER, BOARD_SIZE.y / 2));
    const Vec2 barSize{BOARD_SIZE.x - 56, BOARD_SIZE.y - 20};
    ui::Card(board, {18, 0}, barSize, ui::Flat(ui::DEEP_SAND, barSize.y / 2));
    BoxStyle gold = ui::Solid(ui::Tone::Gold, barSize.y / 2);
    gold.outlineWidth = 0;
    view.objectiveProgress = ui::Card(board, {18, 0}, barSize, gold).Get<Box>();
    // Starts empty; the level moves the amount towards 1 as the objective fills.
    view.objectiveProgress->fill = {Fill::Kind::LeftToRight, 0};

    // A green bar with the same place and size as the gold one, so activating this single object
    // covers the progress bar with the finished look. It stays hidden until then.
    Object& reached = board.AddChild("goal_reached");
    BoxStyle green = ui::Solid(ui::Tone::Green, barSize.y / 2);
    green.outlineWidth = 0;
    ui::Card(reached, {18, 0}, barSize, green);
    ui::Icon(reached, "icons/tick", {BOARD_SIZE.x / 2 - 42, 0}, 48);
    ui::Sparkles(reached, {}, BOARD_SIZE);
    reached.SetActive(false);
    view.goalReached = reached;

    view.objectiveProgressText = ui::Label(board, {}, {14, 0}, {270, 60}, ui::Heading(42));
    view.objectiveIcon = ui::Icon(board, art::IconOf(goal.objectiveType), {-BOARD_SIZE.x / 2 + 14, 0}, 100).GetObject();
    view.objectiveIconAnim = view.objectiveIcon->Add<Animator>();
}

// x is the middle of the whole group: the icon sits 88 to its left, the amount 76 to its right and
// the words below. Moving a goal aside therefore takes one number.
void AddGoalLine(Object& card, std::string icon, Caption amount, Caption words, float x) {
    ui::Icon(card, std::move(icon), {x - 88, 20}, 130);
    ui::Label(card, std::move(amount), {x + 76, 20}, {180, 110}, ui::Heading(76));
    ui::Label(card, std::move(words), {x, -88}, {380, 76}, ui::Body(32));
}

// An objective that is neither gold nor hearts gets the words for dishes, so a new kind needs its
// own branch here.
Caption ObjectiveWords(const LevelGoal& goal) {
    const char* what = goal.objectiveType == Objective::Gold     ? "gp_goal_gold"
                       : goal.objectiveType == Objective::Hearts ? "gp_goal_hearts"
                                                                 : "gp_goal_dishes";
    return Caption::Key(what);
}

}  // namespace

HudView BuildHudView(Object& strip, const LevelGoal& goal) {
    HudView view;
    view.closeBoardAnim = strip.Add<Animator>(art::INTERFACE);
    AddObjectiveBoard(strip, goal, view);

    Object& limit = AtTop(strip, "limit_board", {140, MAIN_ROW}, anchor::TOP_LEFT);
    view.limitBoard = limit.Sized({250, 90});
    view.limitText = ui::Counter(limit, art::IconOf(goal.limitType), {}, {}, {190, 68});
    // The animator sits on the text itself, not on the board, so StartFlicker moves the figure
    // alone.
    view.limitedTextAnimator = view.limitText->GetObject().Add<Animator>();
    view.clockIce = ui::Picture(limit, "level/clock_ice", {-10, 0}).GetObject().Named("clock_ice");
    view.clockIce->SetActive(false);
    if (goal.condition != Condition::None) {
        view.conditionBadge =
            ui::Icon(AtTop(strip, "condition", {300, MAIN_ROW}), art::IconOf(goal.condition), {}, 96).GetObject();
    }

    view.iceCreamSlot = AtTop(strip, "ice_cream", {-424, MAIN_ROW});
    view.puddingSlot = AtTop(strip, "pudding_slot", {-312, MAIN_ROW});
    view.comboSlot = AtTop(strip, "combo_bar", {24, SECOND_ROW + 8});
    view.eventRow = AtTop(strip, "event_icons", {66, SECOND_ROW - 28}, anchor::TOP_LEFT).Scaled(0.72f);

    // Boosters are created hidden and without a place. Whoever activates some of them must call
    // Arrange afterwards, or they stay at the anchor on top of each other.
    for (int id : BOOSTERS) {
        Object& booster = AtTop(strip, "active_" + std::to_string(id), {});
        ui::Icon(ui::Card(booster, {}, {88, 88}, ui::Outlined(PAPER, 44)), art::ItemIcon(id), {}, 66);
        booster.SetActive(false);
        view.boosterItems.push_back({id, booster});
    }

    view.pause = ui::IconButton(strip, "pause", "icons/pause", {-76, MAIN_ROW}, ui::Tone::Blue, 96);
    view.pause->GetObject().Anchored(anchor::TOP_RIGHT);
    view.cheat = ui::IconButton(strip, "complete_level", "icons/trophy", {56, -250}, ui::Tone::Purple, 76);
    view.cheat->GetObject().Anchored(anchor::TOP_LEFT);
    return view;
}

void HudView::Arrange() const {
    // A narrow screen has no room for the boosters beside the pause button, so they hang below it.
    const bool isNarrow = Screen().Aspect() < NARROW_ASPECT;
    const float scale = isNarrow ? NARROW_SCALE : 1;
    float x = FIRST_BOOSTER_X;
    for (const BoosterItem& item : boosterItems) {
        // A hidden booster takes no room, because x moves on only for those shown. On a wide
        // screen the shown ones stand at 4.3, 5.3 and 6.3 units, on a narrow one at 4.3, 5.1 and
        // 5.9.
        if (!item.booster->IsActiveSelf()) continue;
        item.booster->At(x, isNarrow ? SECOND_ROW - 8 : MAIN_ROW).Scaled(scale);
        x += scale * UNIT;
    }
}

// The warning colour is set for good; nothing here puts the old one back.
void HudView::StartFlicker() const {
    limitText->style.color = ui::WARNING;
    limitedTextAnimator->Play("Flicker");
}

Object& HudView::AddEventCell() const {
    constexpr Vec2 SIZE{116, 132};
    // The number of cells already there gives the next place: 0, 126, 252 and so on. This holds
    // only while the row has no children other than cells. The row's own scale of 0.72 shrinks
    // these distances on screen.
    const float x = (SIZE.x + 10) * float(eventRow->Children().size());
    return ui::Card(*eventRow, {x, 0}, SIZE, ui::Flat(ui::INK.Faded(0.5f), 30));
}

// steps fixes the length of comboLevels. ComboBarController passes its longest streak and later
// indexes the stars up to it, so the two must agree.
ComboView BuildComboView(Object& slot, int steps) {
    slot.size = {340, 52};
    Object& pill = ui::Card(slot, {}, slot.size, ui::Outlined(ui::ShadesOf(ui::Tone::Purple).lip, 26));
    ComboView view{.content = pill};
    ui::Label(pill, "gp_combo"_tr, {-102, 3}, {104, 40}, ui::Heading(26, ui::YELLOW));
    for (int i = 0; i < steps; ++i) {
        const Vec2 at{56 + ui::RowX(i, steps, 40), 5};
        // A faint star stays under each bright one. Only the bright ones go into comboLevels, so
        // switching one off reveals the empty step.
        ui::Icon(pill, "icons/star_empty", at, 32).GetObject().alpha = 0.45f;
        view.comboLevels.emplace_back(ui::Icon(pill, "icons/star", at, 38).GetObject());
    }
    view.comboCountDown = ui::Card(pill, {0, -17}, {290, 7}, ui::Flat(ui::YELLOW, 3)).Get<Box>();
    view.comboCountDown->fill.kind = Fill::Kind::LeftToRight;
    return view;
}

// The streak is part of the picture's name, so it must be one that has a picture. SpawnComboEffect
// filters out others first. The burst does not remove itself; the caller sets its lifetime.
Object& AddComboBurst(Object& parent, Vec2 worldPosition, int combo) {
    Object& burst = parent.AddChild("combo_burst", parent.ToLocal(worldPosition));
    ui::Icon(burst, "level/combo_" + std::to_string(combo), {}, 200);
    ui::Label(burst, "gp_combo"_tr, {0, 30}, {150, 48}, ui::Heading(34));
    ui::Label(burst, "x" + std::to_string(combo), {0, -20}, {130, 80}, ui::Heading(62, ui::YELLOW));
    burst.Add<Animator>(art::INTERFACE).Play("Combo");
    return burst;
}

// Returns the label so that the caller can attach what ends it: ComboTextController destroys the
// object after a second.
Object& AddRisingText(Object& parent, Vec2 worldPosition, std::string text) {
    Object& label =
        ui::Label(parent, std::move(text), parent.ToLocal(worldPosition), {320, 90}, ui::Heading(62, ui::YELLOW))
            .GetObject();
    label.Add<Animator>(art::INTERFACE).Play("Rise");
    return label;
}

// Returns the animator so that GoalsTarget can speed the card up in a tutorial. The root stays
// until GoalsTarget destroys it.
Animator& BuildGoalCard(Object& root, const LevelGoal& goal) {
    const bool hasCondition = goal.condition != Condition::None;
    // A condition needs a second column: the card grows from 620 to 860, the goal moves left to
    // -190 and the condition stands at 210.
    const Vec2 size{hasCondition ? 860.f : 620.f, 350};
    Object& card = root.AddChild("card", {0, 130});
    ui::Card(card, {0, -12}, size, ui::Flat(ui::INK.Faded(0.3f), 48));
    ui::Card(card, {}, size, ui::Solid(ui::Tone::Wood, 48));
    ui::Card(card, {}, size - Vec2{44, 44}, ui::Outlined(ui::CREAM, 30));
    ui::Ribbon(card, "gp_goal_title"_tr.With(goal.id), {0, size.y / 2}, 680).GetObject().Parent()->Scaled(0.8f);

    AddGoalLine(card, art::IconOf(goal.objectiveType), std::to_string(goal.objective), ObjectiveWords(goal),
                hasCondition ? -190 : 0);
    if (hasCondition) {
        ui::Icon(card, art::IconOf(goal.condition), {210, 20}, 130);
        ui::Label(card, art::WordsOf(goal.condition), {210, -88}, {350, 76}, ui::Body(32));
    }
    Animator& animator = root.Add<Animator>(art::INTERFACE);
    animator.Play("Goal");
    return animator;
}

}  // namespace level
