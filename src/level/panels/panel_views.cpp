/*
 * Builds the widget trees of the popups over a level and hands back views, plain structs of
 * references to the buttons, texts and objects that a controller works with. Nothing here connects
 * a click or keeps state; that is left to the caller. A popup fills only the fields it has widgets
 * for and leaves the others at their default. The pause panel differs from the rest in holding
 * three pages under one dim, of which its controller shows one at a time.
 */
#include "level/panels/panel_views.h"

#include "core/item_type.h"
#include "core/live/event_2day_data_manager.h"
#include "level/level_art.h"
#include "ui/kit.h"

namespace level {
namespace {

using namespace engine;
using ui::Tone;

void AddPrize(Object& parent, std::string picture, Vec2 at, float size) {
    // The rays reach well past the picture: a prize of size 240 gets rays of 408.
    ui::Rays(parent, at, size * 1.7f);
    ui::Animate(ui::Icon(parent, std::move(picture), at, size).GetObject(), "Bob");
}

/// The player's rubies in the screen's corner, with the way to more.
template <class View>
void AddRubyBalance(Object& root, View& view) {
    // Works on a template parameter because `ContinueView` and `BuyItemView` share no base, just
    // the names of the two fields filled here. The corner hangs on the root, not on the window, to
    // stay at the top left of the screen.
    Object& corner = root.AddChild("ruby_balance", {170, -58}).Anchored(anchor::TOP_LEFT);
    view.rubyText = ui::Counter(corner, "icons/ruby", {}, {}, {250, 68});
    view.buyRuby = ui::IconButton(corner, "buy_rubies", "icons/plus", {150, 0}, Tone::Green, 76);
}

/// The video's smaller share of a continue.
void AddAdOffer(Object& card, int itemId, Vec2 at) {
    // A second chance is shown whole, without a number, since there is no smaller share of it.
    if (itemId == core::ItemType::Second_Chance) {
        ui::Icon(card, art::ItemIcon(itemId), at, 190);
        return;
    }
    // Whatever is neither a second chance nor added seconds falls through to the customers picture
    // with "+1".
    const bool isTime = itemId == core::ItemType::Add_Seconds;
    ui::Icon(card, art::IconOf(isTime ? Limit::Seconds : Limit::Customers), at, 160);
    ui::Label(card, isTime ? "+10" : "+1", at + Vec2{56, -56}, {150, 80}, ui::Heading(60, ui::YELLOW));
}

/// A window among several that share their panel's dim.
ui::WindowParts AddPage(Object& root, std::string name, Caption title, Vec2 size, Tone ribbon) {
    Object& page = root.AddChild(std::move(name)).FillParent();
    const ui::WindowParts window = ui::Window(page, std::move(title), size, {.ribbon = ribbon});
    // `BuildPauseView` has already laid one dim under all its pages, so the window's own would
    // darken the screen a second time.
    page.FindChild("Dim")->SetActive(false);
    return window;
}

// Lays out what every question has in common: the text right of the picture, the red button that
// leaves on the left and the one that stays on the right. The caller adds the picture and names
// the confirm button; its caption is the same for all.
QuestionPage FillQuestion(const ui::WindowParts& window, Caption question, const char* confirmName) {
    ui::Label(window.body, std::move(question), {150, 50}, {520, 260}, ui::Body(44));
    return {.page = window.body.Parent(),
            .confirm = ui::TextButton(window.body, confirmName, "gp_quit"_tr, {-200, -190}, Tone::Red),
            .stay = ui::TextButton(window.body, "stay", "gp_stay"_tr, {200, -190}),
            .close = window.close};
}

constexpr Vec2 QUESTION_SIZE{960, 620}, QUESTION_PICTURE{-270, 50};

QuestionPage AddQuitPage(Object& root) {
    const auto window = AddPage(root, "quit_page", "gp_quit_title"_tr, QUESTION_SIZE, Tone::Red);
    ui::Figure(window.body, "chef", "sad", QUESTION_PICTURE, 0.56f);
    return FillQuestion(window, "gp_quit_question"_tr, "confirm_quit");
}

QuestionPage AddOrangeExitPage(Object& root) {
    const auto window = AddPage(root, "orange_page", "gp_orange_title"_tr, QUESTION_SIZE, Tone::Orange);
    // The three pictures step down to the right and overlap: the event's icon at (-290, 70), the
    // drop at (-210, 0) and the cross at (-184, -30). Together they warn of the life that leaving
    // costs.
    ui::Icon(window.body, core::Event2DayDataManager::GetIconEventByID(core::TypeEvent2Day::OrangeHarvest),
             QUESTION_PICTURE + Vec2{-20, 20}, 200);
    ui::Icon(window.body, "level/drop_full", QUESTION_PICTURE + Vec2{60, -50}, 140);
    ui::Icon(window.body, "level/cross", QUESTION_PICTURE + Vec2{86, -80}, 70);
    return FillQuestion(window, "gp_orange_question"_tr, "confirm_orange_quit");
}

}  // namespace

ContinueView BuildFreeItemView(Object& root, int itemId, const ContinueWords& words, int amount) {
    // The window cannot be closed, so `claim` is the one way out and the one field of the view
    // that is set.
    Object& body = ui::Window(root, "gp_gift_title"_tr, {800, 720}, {.ribbon = Tone::Green, .closable = false}).body;
    AddPrize(body, art::ItemIcon(itemId), {0, 90}, 240);
    ui::Label(body, "x" + std::to_string(amount), {200, 30}, {160, 110}, ui::Heading(84, ui::YELLOW));
    ui::Label(body, words.title, {0, -110}, {680, 80}, ui::Body(50));
    ui::Sparkles(body, {0, 90}, {420, 300});
    return {.claim = ui::TextButton(body, "claim_gift", "gp_claim"_tr, {0, -240})};
}

ContinueView BuildUseItemView(Object& root, int itemId, const ContinueWords& words, int owned) {
    // Sets `close` and `use` alone. Nothing is sold here, so there is neither a price nor a ruby
    // balance.
    const ui::WindowParts window = ui::Window(root, words.title, {840, 740}, {.ribbon = Tone::Blue});
    ui::Label(window.body, words.reason, {0, 220}, {720, 110}, ui::Body(42));
    AddPrize(window.body, art::ItemIcon(itemId), {0, 20}, 230);
    ui::Label(window.body, "gp_owned"_tr.With(owned), {0, -145}, {600, 56}, ui::Body(38, ui::SOFT_INK));
    return {.close = window.close, .use = ui::TextButton(window.body, "use_item", "gp_use"_tr, {0, -250})};
}

// Puts two offers side by side: the whole item on the left, and what a video gives for free on the
// right.
ContinueView BuildBuyOrWatchView(Object& root, int itemId, const ContinueWords& words, int owned, int price) {
    constexpr Vec2 CARD{440, 520}, PICTURE{0, 120}, WORDS{0, -50}, WORDS_BOX{400, 100}, BUTTON{0, -176};
    const ui::WindowParts window =
        ui::Window(root, "gp_continue_title"_tr, {1060, 800}, {.ribbon = Tone::Blue, .at = {0, -70}});
    ContinueView view{.close = window.close};
    ui::Label(window.body, words.reason, {0, 258}, {920, 100}, ui::Body(42));

    Object& full = ui::Card(window.body, {-240, -74}, CARD);
    AddPrize(full, art::ItemIcon(itemId), PICTURE, 200);
    ui::Label(full, words.title, WORDS, WORDS_BOX, ui::Body(42));
    // Either `use` or `buy` is set, not both, so the caller has to check which one it got. Owning
    // 2 shows a badge with "2" and the use button, and the price goes unused; owning 0 shows the
    // price instead.
    if (owned > 0) {
        ui::CountBadge(full, std::to_string(owned), {170, 210}, Tone::Red, 72);
        view.use = ui::TextButton(full, "use_item", "gp_use"_tr, BUTTON);
    } else {
        view.buy = ui::PriceButton(full, "buy_item", "icons/ruby", std::to_string(price), BUTTON);
    }

    Object& free = ui::Card(window.body, {240, -74}, CARD);
    AddAdOffer(free, itemId, PICTURE);
    ui::Label(free, words.adTitle, WORDS, WORDS_BOX, ui::Body(42));
    view.video = ui::PriceButton(free, "watch_ad", "icons/video", "gp_free"_tr, BUTTON, Tone::Purple);
    AddRubyBalance(root, view);
    return view;
}

BuyItemView BuildBuyItemView(Object& root, int itemId, int amount, int cost) {
    // Both texts are looked up by id: item 7 needs the keys `booster_name_7` and
    // `booster_effect_7`, so a new booster needs an entry for each.
    const ui::WindowParts window = ui::Window(root, Caption::Key(fmt::format("booster_name_{}", itemId)), {840, 740},
                                              {.ribbon = Tone::Teal, .at = {0, -70}});
    AddPrize(window.body, art::ItemIcon(itemId), {0, 120}, 230);
    ui::Label(window.body, "x" + std::to_string(amount), {200, 60}, {160, 110}, ui::Heading(84, ui::YELLOW));
    ui::Label(window.body, Caption::Key(fmt::format("booster_effect_{}", itemId)), {0, -104}, {700, 130}, ui::Body(40));
    BuyItemView view{.close = window.close,
                     .buy = ui::PriceButton(window.body, "buy_item", "icons/ruby", std::to_string(cost), {0, -250})};
    AddRubyBalance(root, view);
    return view;
}

PauseView BuildPauseView(Object& root, int boosters) {
    // The one dim for all three pages. It belongs to the root, so it stays while the pages change.
    ui::Dim(root);
    const ui::WindowParts window = AddPage(root, "pause_page", "gp_pause_title"_tr, {1000, 760}, Tone::Blue);
    Object& body = window.body;
    // The message starts blank because it names the current level; the controller writes it each
    // time the panel opens.
    PauseView view{.page = body.Parent(),
                   .message = ui::Label(body, {}, {0, 240}, {860, 76}, ui::Body(52)),
                   .resume = ui::TextButton(body, "resume", "gp_continue"_tr, {200, -256}),
                   .exit = ui::TextButton(body, "exit_level", "gp_quit"_tr, {-200, -256}, Tone::Red),
                   .close = window.close};

    Object& shelf = ui::Card(body, {0, 10}, {880, 350}, ui::Flat(ui::DEEP_SAND.Faded(0.55f), 34));
    ui::Label(shelf, "gp_pause_boosters"_tr, {0, 132}, {800, 56}, ui::Body(36, ui::SOFT_INK));
    // The cells stay empty here. The controller puts a booster button in each by index, so their
    // order has to be that of its booster list.
    for (int i = 0; i < boosters; ++i)
        view.boosterCells.emplace_back(shelf.AddChild("cell", {ui::RowX(i, boosters, 210), -12}));

    // No page is hidden at this point; `PausePanelController::TurnTo` leaves just one active when
    // the panel opens.
    view.quit = AddQuitPage(root);
    view.orangeExit = AddOrangeExitPage(root);
    return view;
}

QuestionPage BuildAppQuitView(Object& root) {
    // Stands alone rather than as a page, so it keeps the dim that comes with its window.
    const ui::WindowParts window = ui::Window(root, "gp_quit_app_title"_tr, QUESTION_SIZE);
    ui::Figure(window.body, "chef", "wave", QUESTION_PICTURE, 0.56f);
    return FillQuestion(window, "gp_quit_app_question"_tr, "quit_app");
}

RubyShopView BuildRubyShopView(Object& root) {
    constexpr Vec2 STALL_SIZE{330, 724};
    const ui::WindowParts window =
        ui::Window(root, "gp_ruby_shop_title"_tr, {1320, 880}, {.ribbon = Tone::Pink, .at = {0, -50}});
    Object& stall = ui::Card(window.body, {-445, -22}, STALL_SIZE, ui::Flat(ui::DEEP_SAND.Faded(0.55f), 34));
    ui::Rays(stall, {0, 50}, STALL_SIZE.x);
    ui::Figure(stall, "chef", "wave", {-10, 20}, 0.74f);
    ui::Icon(stall, "icons/rubies_4", {60, -150}, 190);

    // The size counts even though the object starts empty: `AddRubyCell` divides it among the
    // cards.
    Object& packs = window.body.AddChild("packs", {176, -22}, {890, 742});
    // The notice lies over the packs but belongs to the window's body, because `ShowPacks`
    // destroys all children of `packs` whenever it refills them.
    RubyShopView view{
        .close = window.close,
        .more = ui::TextButton(stall, "more_packs", "gp_more_packs"_tr, {0, -296}, Tone::Blue, {300, 96}),
        .packs = packs,
        .unavailable =
            ui::Label(window.body, "gp_shop_closed"_tr, packs.position, {800, 200}, ui::Body(48)).GetObject(),
        .rubyText = ui::Counter(stall, "icons/ruby", {}, {12, 300}, {250, 68})};

    // A sibling of the shop's window, added after it and without a close button, so the player
    // leaves it by claiming. It stays hidden until a purchase is credited.
    Object& reward = root.AddChild("reward_panel").FillParent();
    Object& body = ui::Window(reward, "gp_thanks"_tr, {720, 640}, {.ribbon = Tone::Green, .closable = false}).body;
    ui::Rays(body, {0, 50}, 460);
    view.rewardAmount = ui::ItemCard(body, "icons/rubies_3", {}, {0, 50}, {280, 290}).amount;
    view.claim = ui::TextButton(body, "claim_rubies", "gp_claim"_tr, {0, -200});
    view.rewardPanel = reward;
    reward.SetActive(false);
    return view;
}

Object& AddRubyCell(Object& packs, int index, int count, bool inTwoRows) {
    constexpr float GAP = 18, ONE_ROW_SCALE = 1.7f, TWO_ROW_SCALE = 1.05f;
    // Rounds up, so 5 cards in two rows make 3 columns with one place left over. The count must be
    // at least 1, or the pitch below would divide by zero; `ShowPacks` calls this just for cards
    // that exist.
    const int rows = inTwoRows ? 2 : 1, columns = (count + rows - 1) / rows;
    const float scale = inTwoRows ? TWO_ROW_SCALE : ONE_ROW_SCALE;
    const Vec2 pitch{packs.size.x / float(columns), packs.size.y / float(rows)};
    // Dividing by the scale and then scaling leaves the cell its place on screen but enlarges what
    // is in it. Four cards in two rows of an 890 by 742 area have a pitch of 445 by 371, so each
    // covers 427 by 353 and is laid out as about 407 by 336.
    return packs.AddChild("ruby_cell", ui::GridPlace(index, count, columns, pitch), (pitch - Vec2{GAP, GAP}) / scale)
        .Scaled(scale);
}

}  // namespace level
