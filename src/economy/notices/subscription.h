#pragma once

#include "core/ui_view.h"
#include "economy/notices/notice_views.h"

namespace economy {

/// Holds the home screen's subscribe button, which stays hidden while there is no subscription to sell.
class SubscribeController : public engine::Component {
public:
    void SetSubscribeBtnActive(bool status) { SetActive(subscribeBtn, status); }
    void OnClickSubscribe();

private:
    void OnCreate() override;

    engine::Ref<engine::Button> subscribeBtn;
};

/// Links to the subscription's terms, once the player has ticked the box, and to the privacy page. It sells nothing.
class SubcribePanelController : public core::UIView {
public:
    void OnClickConfirm(bool state) { view.openLinkBtn->SetInteractable(state); }
    void OnClickSubcribeLink();
    void OnClickPolicy();
    void OnHide() override;

private:
    void OnCreate() override;

    SubscriptionView view;
};

}  // namespace economy
