/*
 * Connects the home screen's subscribe button to a panel that links to the terms and the privacy
 * page. Tapping the button adds the panel, whose links open in the device's browser or handler for
 * web pages.
 */
#include "economy/notices/subscription.h"

#include "economy/home_access.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "ui/kit.h"

namespace economy {

using namespace engine::literals;

namespace {

constexpr float TERMS_CLOSING_SECONDS = 0.4f;

void OpenPage(const char* setting) {
    // The setting is read at each tap, so the page follows its current value.
    platform::GetDevice().OpenUrl(platform::GetSettings().Text(setting));
}

}  // namespace

void SubscribeController::OnCreate() {
    subscribeBtn = ui::FeatureButton(GetObject(), "subscribe", "icons/crown", "subscription_button"_tr).button;
    subscribeBtn->onClick.Connect(*this, [this] { OnClickSubscribe(); });
    // Starts hidden, and appears when SetSubscribeBtnActive is called with true.
    SetSubscribeBtnActive(false);
}

void SubscribeController::OnClickSubscribe() {
    ui::AddPanel<SubcribePanelController>(Home().CameraCanvas(), "subscription_panel");
}

void SubcribePanelController::OnCreate() {
    view = BuildSubscriptionView(GetObject());
    view.confirm->onValueChanged.Connect(*this, [this](bool state) { OnClickConfirm(state); });
    view.openLinkBtn->onClick.Connect(*this, [this] { OnClickSubcribeLink(); });
    view.policyBtn->onClick.Connect(*this, [this] { OnClickPolicy(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    // Puts the terms button in step with the unticked box before the panel opens; the privacy
    // button needs no tick.
    OnClickConfirm(false);
    Open();
}

void SubcribePanelController::OnClickSubcribeLink() {
    OpenPage("subscription_terms_url");
}

void SubcribePanelController::OnClickPolicy() {
    OpenPage("privacy_url");
}

void SubcribePanelController::OnHide() {
    Close(TERMS_CLOSING_SECONDS);
}

}  // namespace economy
