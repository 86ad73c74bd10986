#pragma once

#include <cmath>
#include <optional>

#include "core/service.h"
#include "services/purchases/purchase_views.h"

namespace services {

/// The overlay that covers the game while the store works, and that says why a purchase failed. A failure notice
/// goes after a few seconds of game time, or at a double tap.
class IAPTransactionStatus : public core::Service<IAPTransactionStatus, core::LaterCopy::DestroysItself> {
public:
    void OpenTransactionOverlay();
    /// Changes nothing while a failure notice is up.
    void ShowStatus(bool isSuccess, std::optional<platform::PurchaseFailure> reason = {});

private:
    static constexpr double NOTICE_SECONDS = 7;
    static constexpr double DOUBLE_TAP_SECONDS = 0.25;

    void OnRegister() override;
    void OnUpdate() override;

    void Show(engine::Caption headline, engine::Caption detail, bool failed);
    void OnPress();
    void CloseNotice();

    TransactionView view;
    bool autoClose = false;
    double timeStamp = 0;
    double clickTimeStamp = -INFINITY;
};

}  // namespace services
