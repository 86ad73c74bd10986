/*
 * Lays out the menus' common popup from a Dialog description and wires its buttons to the panel
 * that owns it. It also finds a restaurant's picture or name, with a general one to fall back on.
 */
#include "menu/dialog.h"

#include "core/data/restaurant_store.h"

namespace menu {

using namespace engine;

namespace {

std::string RestaurantPicture(int restaurant, const char* kind, const char* fallback) {
    // Restaurant 3 with the kind "emblem" is looked up as "restaurants/3/emblem".
    const std::string own = fmt::format("restaurants/{}/{}", restaurant, kind);
    return ui::HasPicture(own) ? own : fallback;
}

}  // namespace

DialogView BuildDialog(core::UIView& panel, Dialog dialog) {
    const ui::WindowParts window = ui::Window(panel.GetObject(), dialog.title, {1120, 780},
                                              {.ribbon = dialog.ribbon, .closable = dialog.closable});
    // A window without a close button has nothing to connect. Going through OnHide lets each panel
    // decide what closing means.
    if (window.close) window.close->onClick.Connect(panel, [&panel] { panel.OnHide(); });

    DialogView view{window.body.AddChild("Stage", {0, 145}, {860, 300}),
                    ui::Label(window.body, dialog.message, {0, -95}, {980, 170}, ui::Body(42))};
    // Three cases: an icon gets a round ground in the ribbon's tone, another picture fills the
    // stage, and an empty name leaves it bare.
    if (dialog.picture.starts_with("icons/")) {
        // Many icons are plain white, made for a coloured ground.
        ui::Icon(ui::Card(view.stage, {}, {270, 270}, ui::Solid(dialog.ribbon, 135)), dialog.picture, {}, 180);
    } else if (!dialog.picture.empty()) {
        ui::Picture(view.stage, dialog.picture, {}, {480, 300});
    }

    const int count = int(dialog.buttons.size());
    for (int i = 0; i < count; ++i) {
        const DialogButton& each = dialog.buttons[i];
        Button& button =
            ui::TextButton(window.body, each.name, each.label, {ui::RowX(i, count, 470), -265}, each.tone, {440, 116});
        button.onClick.Connect(panel, each.action);
        // Kept in the order of dialog.buttons, which callers rely on to pick one by its place.
        view.buttons.push_back(button);
    }
    return view;
}

std::string EmblemOf(int restaurant) {
    return RestaurantPicture(restaurant, "emblem", "icons/dish");
}

std::string BuildingOf(int restaurant) {
    return RestaurantPicture(restaurant, "building", "menu/building");
}

Caption NameOf(int restaurant) {
    const std::string key = fmt::format("res_name_{}", restaurant);
    // A translated name wins, then the name in the restaurant's record, and a restaurant with
    // neither gets the "coming soon" text.
    if (GetLocalization().Lookup(key)) return Caption::Key(key);
    const auto* record = core::RestaurantStore::Of(restaurant).GetRestaurantById(restaurant);
    return record ? Caption(record->restaurantName) : "res_comming_soon"_tr;
}

}  // namespace menu
