#pragma once

#include "economy/upgrades/upgradable.h"
#include "economy/upgrades/upgrade_view.h"

namespace economy {

/// One machine or ingredient in a tab's grid. It hides in a box until it is unlocked, and the box opens once.
class UpgradeButton : public engine::Component {
public:
    explicit UpgradeButton(Upgradable item) : item(item) {}

    /// Shows the item as the save has it now.
    void Init();
    /// A tap: selects it, or says that it is locked.
    void OnSelect();
    void OnFocus() { view.focusFrame->SetActive(true); }
    void OnLostFocus() { view.focusFrame->SetActive(false); }

    const Upgradable item;
    engine::Signal<UpgradeButton&> onSelected;

private:
    void OnCreate() override;
    void ShowBox(bool boxed);
    engine::Sequence PlayOpenMysteryBox();
    std::string BoxKey() const;

    UpgradeButtonView view;
    engine::SequenceHandle boxOpening;
};

using MachineBtnController = UpgradeButton;
using IngredientBtnController = UpgradeButton;

}  // namespace economy
