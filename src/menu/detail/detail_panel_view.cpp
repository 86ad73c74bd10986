/*
 * Builds the restaurant window's objects once and hands back references to them;
 * DetailPanelController does the switching later. The order of creation matters, since the ribbon
 * and the close button are raised over the tabs and pages at the end.
 */
#include "menu/detail/detail_panel_view.h"

#include "core/restaurant_window.h"
#include "menu/progress.h"
#include "ui/kit.h"

namespace menu {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 WINDOW_SIZE{1500, 820};
constexpr Vec2 TAB_SIZE{176, 190};

TabView AddTab(Object& body, const char* name, const char* picture, Caption caption, int index) {
    // The centre lies at x = -750 - 66 = -816, so a tab 176 wide reaches from -904 to -728 and
    // overlaps the window's left edge by 22. Indices 0, 1 and 2 give heights of 230, 24 and -182.
    TabView tab{.button = ui::BareButton(body, name, {-WINDOW_SIZE.x / 2 - 66, 230 - 206.f * index}, TAB_SIZE)};
    Object& root = tab.button->GetObject();
    ui::Card(root, {}, TAB_SIZE, ui::Outlined(ui::DEEP_SAND, 36));
    tab.selected = ui::Card(root, {}, TAB_SIZE, ui::Solid(Tone::Orange, 36));
    tab.icon = ui::Icon(root, picture, {0, 22}, 124).GetObject();
    // A child of the icon, so it is hidden along with it. Its height in the tab is 22 - 84 = -62,
    // beside the lock caption's -60.
    auto& label = ui::Label(*tab.icon, std::move(caption), {0, -84}, {160, 46}, ui::Heading(32));
    label.style.wraps = false;
    tab.caption = label.GetObject();
    tab.notice = ui::AlertBadge(root, {-68, 76});
    tab.notice->SetActive(false);

    tab.locker = ui::Card(root, {}, TAB_SIZE, ui::Solid(Tone::Grey, 36));
    ui::Icon(*tab.locker, "icons/lock", {0, 24}, 96);
    // Names the level after the gate: a gate at level 5 would read as level 6.
    const Caption opensAt = "level_number"_tr.With(gate::UPGRADE_TABS.level + 1);
    // Hangs on the tab and not on the cover, so it stays readable while the cover fades.
    auto& lockCaption = ui::Label(root, opensAt, {0, -60}, {160, 46}, ui::Heading(32));
    lockCaption.style.wraps = false;
    tab.lockCaption = lockCaption.GetObject();
    tab.locker->SetActive(false);
    tab.lockCaption->SetActive(false);
    return tab;
}

}  // namespace

DetailPanelView BuildDetailPanelView(Object& root) {
    const ui::WindowParts window = ui::Window(root, " ", WINDOW_SIZE, {.at = {50, -76}});
    Object& body = window.body;
    DetailPanelView view{.restaurantName = window.title, .close = window.close};
    view.levels = AddTab(body, "tab_levels", "menu/levels/cake_next", "level_tab_levels"_tr, 0);
    view.ingredients = AddTab(body, "tab_ingredients", "menu/levels/tab_ingredients", "level_tab_ingredients"_tr, 1);
    view.machines = AddTab(body, "tab_machines", "menu/levels/tab_machines", "level_tab_machines"_tr, 2);
    view.btnCheat = ui::IconButton(body, "cheat_star", "icons/star", {-WINDOW_SIZE.x / 2 - 66, -350}, Tone::Grey);
    view.levelPage = body.AddChild("level_page", {0, -12}, core::UPGRADE_PAGE_SIZE);
    view.upgradePage = body.AddChild("upgrade_page", {0, -12}, core::UPGRADE_PAGE_SIZE);
    // The ribbon goes over the tabs and pages, then the close button over the ribbon.
    body.FindChild("Ribbon")->BringToFront();
    view.close->GetObject().Named("detail_close").BringToFront();

    // A child of the root, outside the window's body, and parked at 260 until SetActiveGold slides
    // it in.
    view.panelGold = root.AddChild("gold_bar", GOLD_BAR_OUT).Anchored(anchor::TOP);
    view.txtGold = ui::Counter(*view.panelGold, "icons/coin", {}, {}, {300, 68});
    return view;
}

}  // namespace menu
