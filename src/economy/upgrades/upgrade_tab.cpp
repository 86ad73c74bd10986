/*
 * Runs an upgrade page for either kind of item; subclasses supply the traits and the value rows.
 * OnCreate makes a button per item, and OnStart draws them and selects one. Select restarts
 * ShowDetail, which fills the detail panel and calls the subclass's ShowValues. OnClickUpgrade
 * takes gold or hands over to the ruby panel, and both ways lead to UpgradeSelected. That raises
 * the level at once and leaves the effect and the redraw to FinishUpgrade.
 */
#include "economy/upgrades/upgrade_tab.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/effects/ui_effects.h"
#include "core/restaurant_window.h"
#include "economy/upgrades/upgrade_with_ruby_panel.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace economy {

using namespace engine;
using core::Data;

Object& UpgradeTab::AddPage(Object& parent, std::string name) {
    return parent.AddChild(std::move(name), {}, core::UPGRADE_PAGE_SIZE);
}

bool UpgradeTab::IsUpgradeAvailable(UpgradeKind kind) {
    return std::ranges::any_of(Upgradable::AllOf(kind), &Upgradable::IsAffordable);
}

void UpgradeTab::OnCreate() {
    view = BuildUpgradeTabView(GetObject());
    view.upgradeBtn->onClick.Connect(*this, [this] { OnClickUpgrade(); });
    view.detailPanel->SetActive(false);
    view.costPanel->SetActive(false);

    const std::vector<Upgradable> items = Upgradable::AllOf(traits.kind);
    for (const Upgradable& item : items) {
        // The number of buttons made so far serves as the index of the new cell.
        Object& cell = view.AddCell(int(buttons.size()), int(items.size()));
        auto& button = cell.Add<UpgradeButton>(item);
        button.onSelected.Connect(*this, [this](UpgradeButton& tapped) { Select(tapped); });
        buttons.push_back(button);
    }
}

void UpgradeTab::OnStart() {
    if (buttons.empty()) return;
    for (const auto& button : buttons) button->Init();

    auto first = std::ranges::find_if(buttons, [](const auto& button) { return button->item.IsRecommended(); });
    if (first == buttons.end()) {
        first = std::ranges::find_if(buttons, [](const auto& button) { return button->item.IsAffordable(); });
    }
    // The recommended item is preferred, then the first affordable one, then simply the first, so
    // a page with items starts with a selection.
    Select(first == buttons.end() ? *buttons.front() : **first);
}

void UpgradeTab::Select(UpgradeButton& button) {
    if (selected) selected->OnLostFocus();
    selected = button;
    button.OnFocus();
    // Stopping the earlier refresh keeps quick taps from leaving several running, each filling the
    // same panel.
    detailRefresh.Stop();
    detailRefresh = Start(ShowDetail());
}

Sequence UpgradeTab::ShowDetail() {
    view.detailPanel->SetActive(false);
    view.costPanel->SetActive(false);
    co_await Seconds(traits.detailDelay);

    // Read after the delay, so the details match the selection and level at this moment.
    const Upgradable item = selected->item;
    view.name->Set(item.Name());
    view.picture->picture = item.Picture();
    ShowValues(item);
    view.maxedTag->SetActive(item.IsMaxed());
    if (item.IsMaxed()) {
        // Merely viewing an item at the top level counts towards this daily task.
        Data().SetProgressDailyTask(core::DailyTaskId::ReachTopUpgrade, 1);
    } else {
        view.price->Set(item.Price());
        view.costPanel->SetActive(true);
        PulseButton();
    }
    view.detailPanel->SetActive(true);
    Tweens().Punch(view.picture->GetObject());
}

void UpgradeTab::PulseButton() {
    constexpr float STEP_SECONDS = 0.1f;
    Object& button = *view.costPanel;
    // Ends a pulse still in progress, which would otherwise compete with the new one over the
    // scale.
    KillTweensOf(button);
    Tweens()
        .Scale(button, 1.2f, STEP_SECONDS)
        .Eased(Ease::OutQuint)
        .Then(Tweens().Scale(button, 0.95f, STEP_SECONDS).Eased(Ease::InOutQuint))
        .Then(Tweens().Scale(button, 1.f, STEP_SECONDS).Eased(Ease::InQuint));
}

void UpgradeTab::OnClickUpgrade() {
    // isUpgrading stays true until FinishUpgrade is done, so quick taps cannot buy a second level
    // in the meantime.
    if (isUpgrading || !selected || selected->item.IsMaxed()) return;
    if (!selected->item.IsUnlocked()) return selected->OnSelect();
    BurstOver(UpgradeBtn());
    core::PlaySfx("coins");
    PulseButton();

    // Kept in a variable because the price changes with the level, and the event at the end must
    // report what was paid.
    const int price = selected->item.Price();
    if (Data().Gold() < price) {
        // Nothing is paid or raised yet; the upgrade waits for the panel's callback. Guarded ties
        // that callback to this tab's lifetime.
        UpgradeWithRubyPanel::Spawn(price, Guarded([this] { UpgradeSelected(); }), traits.spendSource);
        return;
    }
    // Gold is taken before UpgradeSelected, so the save made inside Upgrade follows both changes.
    Data().AddGold(-price);
    services::LogGoldFlow(services::FlowType::Sink, traits.spendSource, price);
    UpgradeSelected();
    services::APIController::Instance().LogEventSpentGold(price, traits.spendSource);
}

void UpgradeTab::UpgradeSelected() {
    isUpgrading = true;
    selected->item.Upgrade();
    Start(FinishUpgrade());
}

Sequence UpgradeTab::FinishUpgrade() {
    // The player may select another item during the wait, and the effect belongs on the one that
    // was upgraded.
    const Ref<UpgradeButton> upgraded = selected;
    co_await Seconds(traits.finishDelay);
    core::SpawnUpgradeEffect(upgraded->GetObject());
    core::PlaySfx("upgrade");
    for (const auto& button : buttons) button->Init();  // the recommendation moves on, too
    // Selecting the current item again refreshes its level, values and price in the detail panel.
    Select(*selected);
    isUpgrading = false;
}

Vec2 UpgradeTab::UpgradeBtnPositionIfWithinReach() const {
    // Rubies count here: with 100 gold and 3 rubies, an unlocked item priced at 150 is within
    // reach of 160. If there is none, the zero vector tells the caller so.
    const bool withinReach = std::ranges::any_of(Upgradable::AllOf(traits.kind), [](const Upgradable& item) {
        return item.IsUnlocked() && !item.IsMaxed() && item.Price() < PurchasingPower();
    });
    return withinReach ? UpgradeBtn().WorldPosition() : Vec2{};
}

}  // namespace economy
