/*
 * Drives a single panel that shows either a spinner while the store works or a failure notice.
 * `autoClose` is true only while a failure notice is up. The timer, the double tap and the back
 * key all close through `CloseNotice`, which checks that flag, so none of them can take down the
 * processing overlay.
 */
#include "services/purchases/iap_transaction_status.h"

#include "engine/controls.h"
#include "ui/feedback.h"

namespace services {

using namespace engine;

void IAPTransactionStatus::OnRegister() {
    view = BuildTransactionView(GetObject());
    view.panel->SetActive(false);
    GetInput().onAnyPress.Connect(*this, [this](Vec2) { OnPress(); });
    // The back key must not close the panels underneath.
    GetInput().HandleBack(
        view.panel->Add<Component>(), [this] { CloseNotice(); }, layer::LOADING);
}

void IAPTransactionStatus::OpenTransactionOverlay() {
    Show("purchase_processing"_tr, {}, false);
}

void IAPTransactionStatus::ShowStatus(bool isSuccess, std::optional<platform::PurchaseFailure> reason) {
    if (autoClose) return;
    timeStamp = Time().game;
    if (isSuccess) return view.panel->SetActive(false);
    Show("purchase_failed"_tr, reason ? "purchase_failure"_tr.With(platform::GetStore().NameOf(*reason)) : "", true);
    ui::PlaySound("error");
    autoClose = true;
}

void IAPTransactionStatus::Show(Caption headline, Caption detail, bool failed) {
    view.transactionStatus->Set(std::move(headline));
    view.buyStatus->Set(std::move(detail));
    view.spinner->SetActive(!failed);
    view.failureMark->SetActive(failed);
    view.panel->SetActive(true);
}

void IAPTransactionStatus::OnUpdate() {
    // Past the limit this runs on every frame and does nothing until a failure sets `autoClose`;
    // `ShowStatus` renews `timeStamp` before that.
    if (Time().game - timeStamp > NOTICE_SECONDS) CloseNotice();
}

void IAPTransactionStatus::OnPress() {
    if (!autoClose) return;
    // Presses at 10.0 and 10.2 are 0.2 apart and close the notice; 10.0 and 10.3 do not. The
    // initial minus infinity keeps the very first press from counting as a second one.
    const double sinceLastPress = Time().game - std::exchange(clickTimeStamp, Time().game);
    // On the next frame, so that this press still lands on the overlay and not on what lies behind it.
    if (sinceLastPress < DOUBLE_TAP_SECONDS) AfterReal(0, [this] { CloseNotice(); });
}

void IAPTransactionStatus::CloseNotice() {
    if (std::exchange(autoClose, false)) view.panel->SetActive(false);
}

}  // namespace services
