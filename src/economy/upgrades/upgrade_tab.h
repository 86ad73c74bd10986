#pragma once

#include "economy/upgrades/upgrade_button.h"

namespace economy {

/// One upgrade tab of the restaurant's window: a grid of the current restaurant's machines or ingredients, and beside
/// it what the selected one would gain and what that costs.
class UpgradeTab : public engine::Component {
public:
    void HidePanel() { GetObject().Destroy(); }
    /// Pays in gold, or offers to make up what is missing with rubies.
    void OnClickUpgrade();

    /// The grid's buttons, and the upgrade button, for tutorials to point at.
    const std::vector<engine::Ref<UpgradeButton>>& Buttons() const { return buttons; }
    engine::Object& UpgradeBtn() const { return view.upgradeBtn->GetObject(); }

protected:
    /// How the two tabs differ, apart from the values they show.
    struct Traits {
        UpgradeKind kind;
        const char* spendSource;
        float detailDelay;  ///< seconds before a selection is shown
        float finishDelay;  ///< seconds from an upgrade to its effect
    };

    explicit UpgradeTab(Traits traits) : traits(traits) {}

    static engine::Object& AddPage(engine::Object& parent, std::string name);
    static bool IsUpgradeAvailable(UpgradeKind kind);

    void OnCreate() override;
    void OnStart() override;
    /// Fills the value rows of the detail area.
    virtual void ShowValues(const Upgradable& item) = 0;

    void Select(UpgradeButton& button);
    /// Raises the selected one by a level. It takes no payment.
    void UpgradeSelected();
    /// Where the upgrade button is, if gold and rubies together could buy something; else the origin.
    engine::Vec2 UpgradeBtnPositionIfWithinReach() const;
    const UpgradeTabView& View() const { return view; }

private:
    engine::Sequence ShowDetail();
    engine::Sequence FinishUpgrade();
    void PulseButton();

    const Traits traits;
    UpgradeTabView view;
    std::vector<engine::Ref<UpgradeButton>> buttons;
    engine::Ref<UpgradeButton> selected;
    engine::SequenceHandle detailRefresh;
    bool isUpgrading = false;
};

}  // namespace economy
