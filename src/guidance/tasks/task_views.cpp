/*
 * Builds the task button, the task window with its tabs and rows, and the achievement popup. Each
 * builder creates its parts under the object it is given and returns a view of references, through
 * which the caller later fills in texts and pictures and switches parts on and off. Several parts
 * are laid over each other on purpose, so the caller has to decide which of them is visible. Rows
 * of both tabs are completed by AddRowControls, after their root, icon and lines have been made.
 */
#include "guidance/tasks/task_views.h"

#include "engine/rig.h"
#include "engine/scroll_view.h"

namespace guidance {

using namespace engine;

namespace {

// The window's tabs, the countdown and the choice of achievement lists all use this height, which
// puts them in one line across the window.
constexpr float TABS_Y = 322;
// The claim button, the go button and the tick share this place, and so does the padlock of a
// locked achievement. They overlap unless all but one are hidden.
constexpr Vec2 ACTION{514, 0}, ACTION_SIZE{164, 84};

// A page stays hidden until the caller activates it. Both pages sit at the same place in the
// window's body, so showing one means hiding the other.
Object& AddPage(Object& body, std::string name) {
    Object& page = body.AddChild(std::move(name));
    page.SetActive(false);
    return page;
}

/// Everything but the icon and the lines; the buttons are named "<prefix>_claim_<number>" and so on.
void AddRowControls(TaskRowView& view, const char* prefix, int number, float rewardX) {
    // The root has to be set before this call, since every control becomes its child.
    Object& row = *view.root;
    // The prefix "task", the stem "claim" and the number 1 give "task_claim_1".
    const auto name = [&](const char* stem) { return fmt::format("{}_{}_{}", prefix, stem, number); };
    view.txt_countReward = AddPrize(row, "icons/ruby", {rewardX, 2});
    // The count's parent stands for the reward, so that switching it off takes the count along.
    view.obj_Reward = view.txt_countReward->GetObject().Parent();
    view.btn_Claim = ui::TextButton(row, name("claim"), "common_claim"_tr, ACTION, ui::Tone::Green, ACTION_SIZE);
    view.btn_Go = ui::TextButton(row, name("go"), "task_go"_tr, ACTION, ui::Tone::Orange, ACTION_SIZE);
    view.obj_BtnCompleted = AddTick(row, ACTION);
    view.btnCheat = ui::IconButton(row, name("cheat"), "icons/plus", {-584, 38}, ui::Tone::Grey, 44);
}

}  // namespace

TaskButtonView BuildTaskButtonView(Object& slot, int unlockLevel) {
    const auto parts = ui::FeatureButton(slot, "tasks", "icons/tasks", "task_button"_tr, ui::Tone::Teal);
    // A child of the button, so that it moves and hides with it.
    Object& lock = ui::Card(parts.button.GetObject(), {0, -54}, {146, 40}, ui::Outlined(ui::SOFT_INK, 20));
    // Without wrapping, the level stays on one line of the narrow card.
    ui::Label(lock, "task_unlock_level"_tr.With(unlockLevel), {}, {134, 40}, ui::Heading(25)).style.wraps = false;
    ui::Icon(lock, "icons/lock", {40, 54}, 58);
    // Pushed to the right, so that a toast fits the screen even when this is the first button.
    Object& toasts = slot.AddChild("task_toasts", {GOAL_CARD_SIZE.x / 2 - 80, 188});
    toasts.z = -1;
    return {parts.button, parts.alert.Named("tasks_ready"), lock.Named("tasks_locked"), toasts};
}

TaskWindowView BuildTaskWindowView(Object& root) {
    constexpr Vec2 TAB{350, 76}, DOT{160, 30};
    const ui::WindowParts window = ui::Window(root, "task_title"_tr, {1340, 900}, {.ribbon = ui::Tone::Teal});
    Object& tabs = window.body.AddChild("Tabs", {0, TABS_Y});
    // Both choices are children of the object that carries the group; a choice created elsewhere
    // would not belong to it.
    tabs.Add<ToggleGroup>();
    Toggle& daily = ui::Choice(tabs, "tab_daily", "task_tab_daily"_tr, {-435, 0}, TAB, ui::Tone::Teal);
    Toggle& achievements =
        ui::Choice(tabs, "tab_achievements", "task_tab_achievements"_tr, {-70, 0}, TAB, ui::Tone::Teal);
    return {.btn_BtnDaily = daily,
            .btn_BtnArchie = achievements,
            .obj_NotiDaily = ui::AlertBadge(daily.GetObject(), DOT, 44).Named("daily_ready"),
            .obj_NotiArchie = ui::AlertBadge(achievements.GetObject(), DOT, 44).Named("achievement_ready"),
            .dailyPage = AddPage(window.body, "daily_page"),
            .achievementPage = AddPage(window.body, "achievement_page"),
            .close = window.close};
}

DailyTabView BuildDailyTabView(Object& page, int tasksForBonus) {
    constexpr Vec2 CHEST{514, 8};
    // The second tab ends at -70 + 175 = 105 and this label begins at 220 - 95 = 125, so they
    // share the line without touching.
    ui::Label(page, "task_new_in"_tr, {220, TABS_Y}, {190, 70}, ui::Body(27, ui::SOFT_INK, Align::Right));
    DailyTabView view{.txt_TimeResettDaily = ui::Counter(page, "icons/clock", "", {478, TABS_Y}, {264, 62})};

    Object& footer = ui::Card(page, {0, -336}, {TASK_ROW_WIDTH, 124}, ui::Outlined(Color::Hex(0xe9dcfa)));
    footer.z = -1;
    ui::Label(footer, "task_bonus"_tr, {-440, 0}, {280, 100}, ui::Body(38));
    view.img_progressDaily = ui::Bar(footer, {70, 0}, {700, 54}, ui::Tone::Purple);
    // Centred on the chest and wider than it, 240 against 132, so that the rays show all around.
    view.obj_highlight = ui::Rays(footer, CHEST, 240);
    view.chest = ui::PictureButton(footer, "task_chest", BonusChestPicture(false), CHEST, {132, 132});
    Object& chest = view.chest->GetObject();
    // The tick and the question mark below take nearly the same corner of the chest, so only one
    // of them should be visible at a time.
    view.obj_Claimed = AddTick(chest, {52, -34}, 54);
    // The call returns the text; its parent is kept, so that the badge is switched together with
    // its mark. The hint bubble is handled the same way.
    view.obj_QuestionIcon = ui::CountBadge(chest, "?", {54, -34}, ui::Tone::Blue, 50).GetObject().Parent();
    view.objTut =
        ui::SpeechBubble(footer, "task_bonus_hint"_tr.With(tasksForBonus), {60, 0}, {700, 104}, ui::Tail::Right)
            .GetObject()
            .Parent();
    return view;
}

DailyRowView BuildDailyRowView(Object& page, int slot, int refreshPrice) {
    constexpr float HEIGHT = 124;
    // Rows follow each other every 134 units: slot 0 lies at 204, slot 1 at 70, slot 2 at -64.
    // Slot 3 would end at -198 - 62 = -260, just above the footer's top at -274, so a fifth row
    // would run into the footer.
    Object& row = ui::Card(page, {0, 204 - (HEIGHT + TASK_ROW_GAP) * slot}, {TASK_ROW_WIDTH, HEIGHT});
    // The inner braces fill the shared base in the order of its fields: root, icon, lines. The
    // remaining references are set below.
    DailyRowView view{{row, AddRosetteIcon(row, slot, {-546, 0}, 112), AddGoalLines(row, -476, 440, 220)}};
    // Slots count from 0 but names from 1, so slot 0 owns "task_claim_1" and "task_swap_1".
    AddRowControls(view, "task", slot + 1, 266);

    view.btnRefresh =
        ui::IconButton(row, fmt::format("task_swap_{}", slot + 1), "icons/refresh", {372, 0}, ui::Tone::Blue, 84);
    // The price hangs on the refresh button and disappears with it.
    Object& price = ui::Card(view.btnRefresh->GetObject(), {0, -42}, {68, 32}, ui::Outlined(ui::CREAM, 16));
    ui::Icon(price, "icons/ruby", {-13, 0}, 26);
    ui::Label(price, std::to_string(refreshPrice), {15, 0}, {26, 32}, ui::Body(24));
    return view;
}

AchievementTabView BuildAchievementTabView(Object& page) {
    // Both lists get the same place and size, so the caller shows one and hides the other. They
    // are 20 wider than the rows they hold.
    constexpr Vec2 CHOICE{210, 62}, LIST_AT{0, -68}, LIST{TASK_ROW_WIDTH + 20, 680};
    Object& choices = page.AddChild("Lists", {0, TABS_Y});
    choices.Add<ToggleGroup>();
    return {.btnGeneral = ui::Choice(choices, "list_general", "task_list_general"_tr, {285, 0}, CHOICE),
            .btnDishes = ui::Choice(choices, "list_dishes", "task_list_dishes"_tr, {505, 0}, CHOICE),
            .obj_General = ui::List(page, "general_achievements", Axis::Vertical, LIST_AT, LIST),
            .obj_Dishes = ui::List(page, "dish_achievements", Axis::Vertical, LIST_AT, LIST)};
}

RankView AddRank(Object& row, Vec2 at) {
    RankView rank{.emblem = ui::Icon(row, "", at + Vec2{0, 14}, 96)};
    // Taken from the array, so the row of stars follows TIERS and stays centred on the emblem.
    const int count = int(rank.stars.size());
    for (int i = 0; i < count; ++i) rank.stars[i] = ui::Icon(row, "", at + Vec2{ui::RowX(i, count, 36), -44}, 38);
    return rank;
}

void RankView::ShowStars(int earned) const {
    // With 2 earned, stars 0 and 1 are filled and the rest are empty. Zero empties all of them,
    // and a number beyond the array fills them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->picture = i < earned ? "icons/star" : "icons/star_empty";
}

AchievementRowView BuildAchievementRowView(ScrollView& list, int id) {
    constexpr Vec2 SIZE{TASK_ROW_WIDTH, 140};
    Object& row = ui::Card(list.Content(), {}, SIZE).Named(fmt::format("achievement_{}", id));
    AchievementRowView view{{row, ui::Icon(row, "", {-416, 0}, 108), AddGoalLines(row, -348, 430, 210)}};
    view.rank = AddRank(row, {-538, 0});
    view.obj_Efect = ui::Animate(ui::Icon(row, "effects/sparkle", {}, 110).GetObject(), "ObjectRotate");
    // Hidden until the caller has something to celebrate.
    view.obj_Efect->SetActive(false);

    // As large as the row, so that a tap anywhere on a locked row reaches it. The lock's text and
    // padlock are its children, so hiding this button opens the row.
    view.btnLocked = ui::BareButton(row, fmt::format("achievement_locked_{}", id), {}, SIZE);
    Object& lock = view.btnLocked->GetObject();
    view.obj_TxtLock = ui::Label(lock, "", {52, -24}, {800, 50}, ui::Body(26, ui::SOFT_INK, Align::Left));
    ui::Icon(lock, "icons/lock", ACTION, 76);
    // The reward stands further right than in a daily row, 370 against 266, since there is no
    // refresh button at 372 to leave room for.
    AddRowControls(view, "achievement", id, 370);
    return view;
}

void AchievementRowView::Paint(bool isUnlock) const {
    // Changes colours only; the lock's button and the row's controls have to be switched
    // separately.
    root->Get<Box>()->style = ui::Outlined(isUnlock ? ui::SAND : Color::Hex(0xddd3c6));
    lines.name->style.color = isUnlock ? ui::INK : ui::SOFT_INK;
    icon->GetObject().greyed = !isUnlock;
}

AchievementPopupView BuildAchievementPopupView(Object& root) {
    ui::Dim(root);
    Object& body = ui::PanelBody(root);
    ui::Rays(body, {0, 20}, 820);
    ui::Ribbon(body, "achievement_reached"_tr, {0, 370}, 940, ui::Tone::Gold);
    ui::Confetti(body, {0, 100});
    return {.txt_NameAchievement = ui::Label(body, "", {0, -240}, {1000, 100}, ui::Heading(64, ui::YELLOW)),
            .animAchievement = ui::Figure(body, "goals/trophy", "idle", {0, 20}),
            .close = ui::TextButton(body, "close", "menu_ok"_tr, {0, -380})};
}

std::string BonusChestPicture(bool isOpen) {
    return isOpen ? "goals/bonus_chest_open" : "goals/bonus_chest";
}

std::string TrophyPicture(std::optional<int> tiersClaimed) {
    constexpr int TIERS = core::TaskAndAchievementProgressData::TIERS;
    // Picture 0 is the locked trophy, so claimed tiers are shifted by one: no value gives
    // trophy_0, 0 tiers trophy_1, 2 tiers trophy_3. The clamp keeps the number within TIERS + 1.
    return fmt::format("goals/trophy_{}", tiersClaimed ? std::clamp(*tiersClaimed, 0, TIERS) + 1 : 0);
}

}  // namespace guidance
