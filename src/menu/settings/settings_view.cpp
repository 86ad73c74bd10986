/*
 * Lays out two windows, settings and language choice, from the shared ui kit, and hands back views
 * whose references let the caller connect and fill the controls. No handler is attached here and
 * no saved value is read, so switches, version text and language name stay as created until the
 * caller sets them. Settings sit in three columns: a row of switches, two rows of actions, a
 * divider and a row of account actions. The languages form a scrolling grid whose toggles keep the
 * order of LANGUAGES.
 */
#include "menu/settings/settings_view.h"

#include "ui/kit.h"

namespace menu {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 WINDOW_SIZE{1280, 860};
// Cells are 376 wide, so a pitch of 394 leaves 18 between neighbours, and three columns span 2 *
// 394 + 376 = 1164 of the window's 1280.
constexpr float COLUMN = 394;
constexpr Vec2 CELL{376, 104};

Toggle& AddSwitch(Object& body, const char* name, const char* icon, Caption caption, int column) {
    Object& card = ui::Card(body, {ui::RowX(column, 3, COLUMN), 236}, {CELL.x, 176});
    ui::Icon(card, icon, {-108, 0}, 116);
    ui::Label(card, std::move(caption), {66, 48}, {220, 54}, ui::Body(38));
    return ui::Switch(card, name, {66, -28});
}

ui::KitButton& AddAction(Object& body, const char* name, const char* icon, Caption caption, int column, float y, Tone tone) {
    ui::KitButton& button = ui::PriceButton(body, name, icon, std::move(caption), {ui::RowX(column, 3, COLUMN), y}, tone, CELL);
    // Replaces the size the kit gave the label, so that the actions read at the same 38 as the
    // switch captions.
    button.label->style.size = 38;
    return button;
}

TestGroupView BuildTestGroup(Object& group) {
    constexpr Vec2 SIZE{250, 84};
    float y = 400;
    // Steps down before it returns, so the first control lands at 304, the next at 208 and the
    // last of the seven at -272.
    const auto below = [&y] { return Vec2{0, y -= 96}; };
    // Braced initializers run from left to right, which is what makes the calls to below() stack
    // the controls in the order written. Moving an entry moves its control on the screen too.
    return {.clearData = ui::TextButton(group, "test_clear", "settings_test_clear"_tr, below(), Tone::Grey, SIZE),
            .addRuby = ui::PriceButton(group, "test_add_ruby", "icons/ruby", "+200", below(), Tone::Grey, SIZE),
            .removeRuby = ui::PriceButton(group, "test_remove_ruby", "icons/ruby", "-200", below(), Tone::Grey, SIZE),
            .resetFlashSale = ui::TextButton(group, "test_flash_sale", "settings_test_flash_sale"_tr, below(), Tone::Grey, SIZE),
            .playLevel = ui::TextButton(group, "test_play", "menu_play"_tr, below(), Tone::Grey, SIZE),
            .chapterInf = ui::TextField(group, "test_chapter", "settings_test_chapter"_tr, below(), SIZE),
            .levelInf = ui::TextField(group, "test_level", "level_detail"_tr, below(), SIZE)};
}

}  // namespace

SettingsView BuildSettingsView(Object& root) {
    const ui::WindowParts window = ui::Window(root, "menu_settings"_tr, WINDOW_SIZE, {.ribbon = Tone::Teal});
    Object& body = window.body;
    SettingsView view{.close = window.close};
    view.music = AddSwitch(body, "music_switch", "icons/music", "settings_music"_tr, 0);
    view.sfx = AddSwitch(body, "sound_switch", "icons/sound", "settings_sound"_tr, 1);
    view.vibration = AddSwitch(body, "vibration_switch", "icons/vibration", "settings_vibration"_tr, 2);

    // Has no caption of its own: the label goes out as textLanguage for the caller to fill.
    ui::KitButton& language = AddAction(body, "language", "icons/globe", {}, 0, 66, Tone::Orange);
    view.language = language;
    view.textLanguage = language.label;
    view.rateUs = AddAction(body, "rate", "icons/star", "settings_rate_us"_tr, 1, 66, Tone::Orange);
    view.contact = AddAction(body, "contact", "icons/mail", "settings_contact"_tr, 2, 66, Tone::Orange);
    view.store = AddAction(body, "store_page", "icons/refresh", "settings_store"_tr, 0, -58, Tone::Orange);
    // The badge hangs on the store button, so that button must exist first. Half a cell is 188 by
    // 52, which puts {170, 40} just inside a corner.
    view.newVersionNotification = ui::AlertBadge(view.store->GetObject(), {170, 40});
    view.privacy = AddAction(body, "privacy", "icons/info", "settings_privacy"_tr, 1, -58, Tone::Orange);
    view.giftCode = AddAction(body, "gift_code", "icons/gift", "settings_gift_code"_tr, 2, -58, Tone::Pink);

    // Divides the account row from the rest: the row above ends at -58 - 52 = -110 and the one
    // below starts at -244 + 52 = -192, so -152 is about halfway.
    ui::Card(body, {0, -152}, {1160, 6}, ui::Flat(ui::DEEP_SAND, 3));
    // Log in and log out share one cell and both are created active, so the holder of the view has
    // to show just one of them at a time.
    view.logIn = AddAction(body, "log_in", "icons/thumb_up", "login_social"_tr, 0, -244, Tone::Blue);
    view.logOut = AddAction(body, "log_out", "icons/back", "logout_title"_tr, 0, -244, Tone::Blue);
    view.saveProgress = AddAction(body, "save_progress", "icons/cloud", "login_save_title"_tr, 1, -244, Tone::Blue);
    view.deleteAccount = AddAction(body, "delete_account", "icons/close", "settings_delete_account"_tr, 2, -244, Tone::Red);
    view.version = ui::Label(body, {}, {0, -350}, {800, 44}, ui::Body(28, ui::SOFT_INK));

    // Puts the group beside the window: -640 - 136 = -776, and half a button of 125 brings its
    // right edge to -651, clear of the window's half width of 640.
    view.testGroup = body.AddChild("test_group", {-WINDOW_SIZE.x / 2 - 136, 0});
    view.tests = BuildTestGroup(*view.testGroup);
    return view;
}

LanguagesView BuildLanguagesView(Object& root) {
    constexpr int COLUMNS = 3, ROWS_IN_VIEW = 3;
    constexpr Vec2 PITCH{378, LanguagesView::ROW_PITCH};
    // The top of the next row peeks out below the list, to show that it scrolls.
    constexpr float PEEK = 56;
    const ui::WindowParts window = ui::Window(root, "settings_language"_tr, {1240, 740}, {.ribbon = Tone::Teal});
    LanguagesView view{.close = window.close};
    ScrollView& list =
        ui::List(window.body, "languages", Axis::Vertical, {0, -20}, {1200, PITCH.y * ROWS_IN_VIEW + PEEK});
    list.GetObject().Add<ToggleGroup>();
    // Rounds up so that a part-filled last row counts: 10 languages give (10 + 2) / 3 = 4 rows,
    // and 9 give 3.
    const int rows = (int(LANGUAGES.size()) + COLUMNS - 1) / COLUMNS;
    for (int i = 0; i < std::ssize(LANGUAGES); ++i) {
        // The half row moves from a row's top edge to its middle. Entry 4 is in column 1 of row 1,
        // at y = -168 * 1.5 = -252, counted from the top by the anchor set below.
        const Vec2 at{ui::RowX(i % COLUMNS, COLUMNS, PITCH.x), -PITCH.y * (float(i / COLUMNS) + 0.5f)};
        Toggle& toggle = ui::Choice(list.Content(), std::string(LANGUAGES[i].name), std::string(LANGUAGES[i].ownName),
                                    at, {356, 128}, Tone::Green);
        toggle.GetObject().Anchored(anchor::TOP);
        view.toggles.push_back(toggle);
    }
    // The view is 3 * 168 + 56 = 560 tall. Adding the same 56 here makes the scroll range a whole
    // number of rows: four rows give 728 - 560 = 168, one pitch.
    list.SetContentLength(PITCH.y * float(rows) + PEEK);
    view.list = list;
    return view;
}

}  // namespace menu
