/*
 * Shows what the current box will pay and how many keys it has. Spawn creates the panel and Init
 * fills and opens it, with the gifts chosen by GiftsFor from the number of keys. Continue hands
 * control back to the level selector.
 */
#include "menu/levels/key_panel_controller.h"

#include "core/home_screen.h"
#include "menu/dialog.h"
#include "menu/home/level_result_collector.h"
#include "menu/levels/key_box_btn_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/progress.h"

namespace menu {

using namespace engine::literals;

namespace {

void ShowGiftPre(engine::Object& stage, const std::vector<GiftDetail>& gifts, int totalKeys, int totalLevels) {
    ui::Figure(stage, "menu/key_box", "idle", {-250, 40}, 1.3f);
    ui::Counter(stage, "icons/key", fmt::format("{}/{}", totalKeys, totalLevels), {-240, -95});
    for (int i = 0; i < std::ssize(gifts); ++i)
        ui::ItemCard(stage, gifts[i].icon, gifts[i].amount, {190 + ui::RowX(i, int(gifts.size()), 220), 0}, {200, 230});
}

}  // namespace

void KeyPanelController::Spawn(LevelSelectorController& levelSelector, engine::Object& parent, int totalKeys,
                               int totalLevels) {
    ui::AddPanel<KeyPanelController>(parent, "key_preview").Init(levelSelector, totalKeys, totalLevels);
    if (auto* home = engine::Find<core::HomeScreen>()) home->setIndexTab(core::home_tab::POPUP);
}

// The bounds are strict, because a player whose keys fill one box is already working on the next.
// 0 or 1 key shows the first box, 2 to 6 the second, and 7 or more the reward for completing the
// restaurant. The amounts share their constants with the payout in KeyBoxBtnController, so both
// change together.
std::vector<GiftDetail> KeyPanelController::GiftsFor(int keys, int chapter) {
    const auto rubies = [](int amount) { return GiftDetail{std::to_string(amount), "icons/ruby"}; };
    if (keys < FIRST_BOX_KEYS) return {rubies(FIRST_BOX_RUBIES)};
    // The booster is a question mark because it is drawn only when the box opens.
    if (keys < SECOND_BOX_KEYS) return {rubies(BOX_RUBIES), {"?", "icons/gift"}};
    return {rubies(CompletionRubies(chapter)), {fmt::format("{}m", COMPLETION_ENERGY_MINUTES), "icons/energy_unlimited"}};
}

void KeyPanelController::Init(LevelSelectorController& selector, int totalKeys, int totalLevels) {
    levelSelector = selector;
    const DialogView view =
        BuildDialog(*this, {.title = "key_box_title"_tr,
                            .ribbon = ui::Tone::Purple,
                            .message = "key_box_message"_tr,
                            .buttons = {{"key_continue", "menu_continue"_tr, [this] { OnClickContinue(); }}}});
    ShowGiftPre(view.stage, GiftsFor(totalKeys, core::Data().currentChapter), totalKeys, totalLevels);
    Open();
}

void KeyPanelController::OnClickContinue() {
    // The selector may be gone by the time of the tap, and a tap that closes nothing selects
    // nothing.
    if (Close() && levelSelector) levelSelector->SelectKeyLevel();
}

}  // namespace menu
