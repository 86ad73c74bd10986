#pragma once

#include "core/ui_view.h"
#include "passes/barbecue/barbecue.h"
#include "passes/barbecue/barbecue_view.h"
#include "passes/countdown.h"

namespace passes {

/// Shows the barbecue pack that is on offer, and swaps it for the next when its time is up.
class BBQEventPackPanelController : public core::UIView {
public:
    explicit BBQEventPackPanelController(engine::Action onClosed) : onClosed(std::move(onClosed)) {}

    void OnHide() override;

private:
    void OnCreate() override;
    void Init();

    engine::Action onClosed;
    BarbecuePanelView view;
    engine::Ref<Countdown> countdown;
};

/// One pack's card, with its goods and its purchase button.
class BBQEventPack : public engine::Component {
public:
    explicit BBQEventPack(barbecue::Card card) : card(card) {}

private:
    void OnCreate() override;
    void OnClickBuy();

    barbecue::Card card;
    std::vector<core::ItemsPack> items;
};

}  // namespace passes
