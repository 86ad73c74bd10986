/*
 * Builds the objects of the level list, its detail, the level buttons and the key box, and returns
 * them as plain views for the controllers to fill. Most of what depends on the player's state
 * starts hidden or empty here. Several parts share one place on the screen, and the controllers
 * see to it that one of them shows at a time. BuildRows is the part that runs again with each new
 * layout, clearing the old rows first.
 */
#include "menu/levels/level_board_view.h"

#include "core/item_type.h"
#include "menu/effects.h"
#include "ui/kit.h"
#include "ui/pointing.h"

namespace menu {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 LIST_SIZE{716, 695};
constexpr float LIST_MARGIN = 14;
/// A short list still fills its cupboard.
constexpr int MIN_SHELVES = 3;
// With slots 210 wide, this leaves a gap of 20 between neighbours.
constexpr float SLOT_PITCH = 230;
constexpr Vec2 SLOT_SIZE{210, 210};
constexpr auto PAPER = Color::Hex(0xfffdf6);

// Returns the same object, so that a part can be hidden within the expression that creates it.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

Object& AddTag(Object& parent, Caption text, Vec2 at, Vec2 size, Tone tone) {
    // Rounding by half the height makes a pill. A tag 36 high gets a radius of 18 and text of
    // about 22, on one line with 7 free at each end.
    Object& tag = ui::Card(parent, at, size, ui::Solid(tone, size.y / 2));
    ui::Label(tag, std::move(text), {}, size - Vec2{14, 0}, ui::Heading(size.y * 0.62f)).style.wraps = false;
    return tag;
}

StarStepView AddStarStep(Object& parent, int step) {
    Object& card = ui::Card(parent, {ui::RowX(step, core::MAX_STARS, 206), 208}, {192, 96}, ui::Outlined(ui::SAND, 24));
    StarStepView view{.earned = Hidden(ui::Card(card, {}, card.size, ui::Solid(Tone::Green, 24)))};
    // Each step shows as many stars as it stands for: step 0 has one, step 2 has three. They start
    // empty.
    for (int i = 0; i <= step; ++i)
        view.stars.push_back(ui::Icon(card, StarPicture(false), {ui::RowX(i, step + 1, 52), 0}, 62));
    view.key = Hidden(ui::Icon(card, "icons/key", {58, -46}, 56).GetObject());
    view.gem = Hidden(ui::Icon(card, "icons/ruby", {-58, -46}, 46).GetObject());
    return view;
}

RuleView AddRule(Object& parent, const char* name, float x, float width) {
    Button& button = ui::BareButton(parent, name, {x, 0}, {width, 116});
    Object& card = ui::Card(button.GetObject(), {}, {width, 116}, ui::Outlined(PAPER, 30));
    // The icon sits 68 from the left edge. That is the middle of a rule 136 wide, while in the
    // goal, 300 wide, it lies at -82 and leaves the right side to the text.
    return {button, ui::Icon(card, {}, {-width / 2 + 68, 0}, 92)};
}

// The three rules span -302 to 302 with gaps of 16. ShowCondition relies on these places, so a
// change here has to be carried over there.
void AddRules(LevelBoardView& view, Object& side) {
    view.detailLevel = side.AddChild("level_rules", {0, 74});
    view.objective = AddRule(*view.detailLevel, "level_goal", -152, 300);
    view.objectiveText = ui::Label(view.objective.button->GetObject(), {}, {52, 0}, {170, 90}, ui::Body(58));
    view.limit = AddRule(*view.detailLevel, "level_limit", 82, 136);
    view.condition = AddRule(*view.detailLevel, "level_rule", 234, 136);
    // The tip belongs to the rules, so it moves and hides with them.
    view.tipPlace = view.detailLevel->AddChild("tip", {0, 50});
}

BoosterView AddBooster(Object& side, int itemId, float x) {
    constexpr Vec2 SIZE{136, 136}, CORNER{50, -50};
    BoosterView view{.itemId = itemId,
                     .button = ui::BareButton(side, fmt::format("booster_{}", itemId), {x, -92}, SIZE)};
    Object& root = view.button->GetObject();
    ui::Card(root, {}, SIZE, ui::Outlined(ui::SAND, 34));
    // Larger than the button by 8, so a gold edge of 4 shows all around.
    view.boostSelected = ui::Card(root, {}, SIZE + Vec2{8, 8}, ui::Solid(Tone::Gold, 38));
    view.picture = ui::Icon(root, fmt::format("items/{}", itemId), {}, 108).GetObject();
    view.lockIcon = ui::Icon(root, "icons/lock", {44, 44}, 58).GetObject();
    // The count, the plus and the tick share this corner, and the button's Refresh shows at most
    // one of them.
    view.itemCount = ui::CountBadge(root, {}, CORNER, Tone::Blue);
    // CountBadge returns the text. The badge around it is its parent, and that is what has to be
    // switched, or an empty badge would remain.
    view.countBadge = view.itemCount->GetObject().Parent();
    view.plusIcon = ui::CountBadge(root, "+", CORNER, Tone::Green).GetObject().Parent();
    view.tick = ui::Card(root, CORNER, {58, 58}, ui::Solid(Tone::Green, 29));
    ui::Icon(*view.tick, "icons/tick", {}, 44);
    view.recommendTag = AddTag(root, "level_recommended"_tr, {0, 70}, {112, 36}, Tone::Red);
    // Shares its place with the unlimited time below. A locked booster shows no unlimited time, so
    // they do not meet.
    view.unlockLevelPanel = AddTag(root, {}, {0, -62}, {136, 38}, Tone::Grey);
    view.unlockLevelTxt = view.unlockLevelPanel->GetInChildren<Text>();
    view.limitlessPanel = AddTag(root, {}, {0, -62}, {136, 40}, Tone::Purple);
    // Fetched before the next label is added, while the tag's own text is the only one in the
    // panel.
    view.limitlessTimeTxt = view.limitlessPanel->GetInChildren<Text>();
    ui::Label(*view.limitlessPanel, "∞", {46, 104}, {70, 70}, ui::Heading(52));
    view.helperHand = Hidden(ui::AddHand(root).GetObject());
    return view;
}

void AddFinishedNotice(LevelBoardView& view, Object& side, bool isEvent) {
    view.notify = Hidden(side.AddChild("level_finished"));
    const Caption text = isEvent ? "event_map_level_done"_tr : "level_finished"_tr;
    ui::Icon(*view.notify, "icons/trophy", {-236, 74}, 116);
    ui::Label(*view.notify, text, {64, 74}, {460, 116}, ui::Body(42));
    // The button takes the place of Play, which is hidden while this notice shows. Event
    // restaurants have none, so the reference stays empty there.
    if (!isEvent)
        view.findExtraJobBtn =
            ui::TextButton(*view.notify, "find_job", "level_find_next"_tr, {0, -272}, Tone::Blue, {420, 124});
}

}  // namespace

const char* PictureOf(LevelLook look) {
    constexpr const char* CAKES[]{"menu/levels/cake_passed", "menu/levels/cake_next", "menu/levels/cake_locked"};
    // The pictures are picked by the value of the look, so their order must follow the enum:
    // passed, next, locked.
    return CAKES[int(look)];
}

const char* StarPicture(bool earned) {
    return earned ? "icons/star" : "icons/star_empty";
}

LevelBoardView BuildLevelBoardView(Object& root, bool isEvent) {
    LevelBoardView view;
    // Larger than the list by 10, which leaves a rim of 5 on each side.
    Object& well = ui::Card(root, {-334, -4}, LIST_SIZE + Vec2{10, 10}, ui::Outlined(ui::SAND, 16));
    view.list = ui::List(well, isEvent ? "event_list" : "level_list", Axis::Vertical, {}, LIST_SIZE);

    Object& side = root.AddChild("level_side", {372, 0});
    view.title = ui::Label(side, {}, {0, 302}, {400, 76}, ui::Body(56));
    for (int step = 0; step < core::MAX_STARS; ++step) view.steps[step] = AddStarStep(side, step);
    constexpr std::array BOOSTERS{core::ItemType::Anti_OverCook, core::ItemType::Double_Coin,
                                  core::ItemType::Instant_Cook, core::ItemType::AutoServe};
    // The order of the array is the order on the screen from left to right.
    for (int i = 0; i < std::ssize(BOOSTERS); ++i)
        view.boosters.push_back(AddBooster(side, BOOSTERS[i], ui::RowX(i, int(BOOSTERS.size()), 156)));
    AddRules(view, side);
    AddFinishedNotice(view, side, isEvent);

    view.playBtn = ui::PriceButton(side, isEvent ? "event_play" : "level_play", "icons/energy", "menu_play"_tr,
                                   {0, -272}, Tone::Green, {440, 136});
    // The board switches Play off whenever the list scrolls, and without this the button would
    // turn grey each time.
    view.playBtn->greysWhenOff = false;
    view.extraJob = Hidden(AddTag(side, "level_extra_job"_tr, {150, -204}, {220, 46}, Tone::Purple));
    return view;
}

void ShowCondition(const LevelBoardView& view, bool shown) {
    SetActive(view.condition.button, shown);
    // Without the condition the other two rules span -302 to 150, so a shift of 76 puts them back
    // in the middle.
    view.detailLevel->position.x = shown ? 0 : 76;
}

std::vector<Object*> BuildRows(ScrollView& list, int count) {
    // Hidden at once, so that old rows are not seen among the new ones if they outlast this call.
    for (Object* row : list.Content().Children()) row->SetActive(false);
    list.Content().DestroyChildren();
    // The length follows the rows asked for and not the shelves drawn, so empty shelves add
    // nothing to scroll.
    list.SetContentLength(float(count * ROW_HEIGHT) + 2 * LIST_MARGIN);

    std::vector<Object*> rows;
    for (int i = 0; i < std::max(count, MIN_SHELVES); ++i) {
        // Rows hang from the top edge and are placed by their centre: the first lies half a row
        // below the margin, the second one and a half.
        Object& row = list.Content().AddChild("row", {0, -LIST_MARGIN - ROW_HEIGHT * (i + 0.5f)}).Anchored(anchor::TOP);
        ui::Card(row, {0, -72}, {LIST_SIZE.x - 24, 30}, ui::Solid(Tone::Wood, 12));
        // Shelves that only fill the space are not returned, so the caller puts no buttons on
        // them. A count of 0 gives an empty result.
        if (i < count) rows.push_back(&row);
    }
    return rows;
}

Object& AddRowSlot(Object& row, int slot, std::string name) {
    return ui::BareButton(row, std::move(name), {ui::RowX(slot, LEVELS_PER_ROW, SLOT_PITCH), 0}, SLOT_SIZE).GetObject();
}

Rig& AddKey(Object& parent, Vec2 at) {
    return ui::Figure(parent, "menu/key", "idle", at);
}

LevelButtonView BuildLevelButtonView(Object& root) {
    // The root must already carry a button, as a slot from AddRowSlot does.
    LevelButtonView view{.button = root.Get<Button>()};
    view.focusFrame = Hidden(ui::Animate(ui::Icon(root, "menu/levels/focus", {0, 8}, 208).GetObject(), "Pulse"));
    view.cake = ui::Picture(root, {}, {0, 10}, {200, 200});
    // The number is a child of the cake and moves with it.
    view.levelIndex = ui::Label(view.cake->GetObject(), {}, {0, -22}, {130, 76}, ui::Heading(58));
    view.starRow = root.AddChild("stars", {0, -80});
    for (int i = 0; i < core::MAX_STARS; ++i)
        view.stars[i] = ui::Icon(*view.starRow, {}, {ui::RowX(i, core::MAX_STARS, 50), 0}, 54);
    // Lies where the stars are, so showing both would make them overlap.
    view.extraJob = Hidden(AddTag(root, "level_extra_job"_tr, {0, -80}, {180, 44}, Tone::Purple));
    view.key = AddKey(root, {70, 58});
    Hidden(view.key->GetObject());
    return view;
}

KeyBoxView BuildKeyBoxView(Object& root) {
    KeyBoxView view{.button = root.Get<Button>(), .box = ui::Figure(root, "menu/key_box", "idle", {0, 6})};
    // The box is switched off while a key flies in, and should keep its colours meanwhile.
    view.button->greysWhenOff = false;
    view.keyCountPanel = ui::Card(root, {8, -80}, {176, 52}, ui::Outlined(PAPER, 26));
    view.keyCountText = ui::Label(*view.keyCountPanel, {}, {16, 0}, {120, 50}, ui::Body(34));
    // This key marks where the flying one lands. IEFlyKey reads its position and plays the landing
    // on it.
    view.keySlot = AddKey(root, {-68, -78});
    view.hand = Hidden(ui::AddHand(root).GetObject());
    return view;
}

// Starts the opening and returns at once, so the caller has to wait for it to end. The hand goes
// first, as the hint has served its purpose once the box is tapped.
void PlayOpening(const KeyBoxView& box) {
    box.hand->SetActive(false);
    box.box->Play("click_open", false);
    ui::PlaySound("chest_open");
    SpawnSparkles(box.button->GetObject());
}

}  // namespace menu
