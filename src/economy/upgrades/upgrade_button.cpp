/*
 * Shows one upgradable item as a grid button and passes taps on to the tab through onSelected.
 * Init may be called repeatedly to redraw it from the save; the first time it finds the item
 * unlocked, it starts the box opening, which a preference then records as done.
 */
#include "economy/upgrades/upgrade_button.h"

#include "core/audio_controller.h"
#include "core/item_message_panel.h"
#include "platform/preferences.h"

namespace economy {

using namespace engine;

void UpgradeButton::OnCreate() {
    view = BuildUpgradeButtonView(GetObject(), fmt::format("upgrade_{}", item.id));
    view.button->onClick.Connect(*this, [this] { OnSelect(); });
}

void UpgradeButton::Init() {
    const bool unlocked = item.IsUnlocked();
    // The box covers a locked item, and also an unlocked one whose opening has not been recorded
    // yet.
    const bool boxed = !unlocked || platform::Prefs().GetInt(BoxKey()) == 0;
    view.picture->picture = item.Picture();
    // Lights one pip per level reached: at level 2 the first two are on and the rest off.
    for (int i = 0; i < int(view.levels.size()); ++i) view.levels[i]->SetActive(i < item.Level());
    view.padlock->SetActive(!unlocked);
    view.recommendTag->SetActive(item.IsRecommended());
    ShowBox(boxed);
    // Init can run again during the animation, while the preference is still 0; the running check
    // keeps a second opening from starting.
    if (unlocked && boxed && !boxOpening.IsRunning()) boxOpening = Start(PlayOpenMysteryBox());
}

void UpgradeButton::ShowBox(bool boxed) {
    view.mysteryBox->SetActive(boxed);
    SetActive(view.picture, !boxed);
    view.pipRow->SetActive(!boxed);
}

Sequence UpgradeButton::PlayOpenMysteryBox() {
    constexpr float OPENING_SECONDS = 0.7f;
    Tweens().Shake(*view.mysteryBox, 10, OPENING_SECONDS);
    Tweens().Scale(*view.mysteryBox, 1.25f, OPENING_SECONDS).Eased(Ease::InBack);
    co_await Seconds(OPENING_SECONDS);
    ShowBox(false);
    // Written after the wait, so an opening cut short before this point plays again at a later
    // Init.
    platform::Prefs().SetInt(BoxKey(), 1);
    BurstOver(GetObject());
    Tweens().Punch(view.picture->GetObject(), 0.3f);
    core::PlaySfx("unlock");
}

void UpgradeButton::OnSelect() {
    // A locked item is not selected; the box shakes and a message explains why.
    if (item.IsUnlocked()) return onSelected(*this);
    Tweens().Shake(*view.mysteryBox);
    core::ItemMessagePanel::Show(item.IsMachine() ? "unlock_machin_panel_message"_tr
                                                  : "unlock_ingredient_panel_message"_tr);
}

std::string UpgradeButton::BoxKey() const {
    return fmt::format("box_open{}", item.id);
}

}  // namespace economy
