/*
 * Offers the recommended booster in a dialog and passes the answer on to the level selector. One
 * button closes and plays, the other closes and presses the booster's own button on the board.
 */
#include "menu/levels/item_helper_controller.h"

#include "menu/dialog.h"
#include "menu/levels/item_btn_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/progress.h"

namespace menu {

using namespace engine::literals;

void ItemHelperController::Spawn(engine::Object& parent) {
    ui::AddPanel<ItemHelperController>(parent, "booster_helper").Open();
}

void ItemHelperController::OnCreate() {
    // Kept from here on, so that the booster equipped is the one in the picture.
    itemId = Levels().GetRecommendItemId();
    BuildDialog(*this, {.title = "level_helper_title"_tr,
                        .ribbon = ui::Tone::Teal,
                        .picture = fmt::format("items/{}", itemId),
                        .message = "level_helper_message"_tr,
                        .buttons = {{"helper_play", "level_helper_skip"_tr, [this] { OnClickContinue(); }, ui::Tone::Blue},
                                    {"helper_equip", "level_helper_equip"_tr, [this] { OnClickEquipAndContinue(); }}}});
}

void ItemHelperController::OnClickContinue() {
    auto* selector = engine::Find<LevelSelectorController>();
    // Play is pressed only if Close succeeds, so a repeated tap does not start it twice.
    if (Close() && selector) selector->OnClickPlay();
}

void ItemHelperController::OnClickEquipAndContinue() {
    auto* selector = engine::Find<LevelSelectorController>();
    // OnClick toggles, so pressing the button of a booster already chosen would take it back.
    if (!Close() || !selector || Levels().CheckItemActive(itemId)) return;
    if (auto* button = selector->Board().GetItemBtn(itemId)) button->OnClick();
}

}  // namespace menu
