#pragma once

#include <vector>

#include "core/ui_view.h"
#include "economy/notices/notice_views.h"

namespace engine::json {
class Fields;
}

namespace economy {

/// What a gift code is worth, as the backend sends it.
struct GiftPack {
    int RubyAmount = 0;
    int GoldAmount = 0;
    int UnlimitedEnergyTime = 0;  ///< minutes
    std::vector<int> ItemId, ItemAmount;
    bool IsRemoveAds = false;

    void Describe(engine::json::Fields& field);
};

/// Takes a gift code, has the backend check it and pays what it is worth. It gives up after five refusals.
class GiftCodePanelController : public core::UIView {
public:
    static GiftCodePanelController& Spawn(engine::Object& parent);

    void OnClickClaim();
    void OnCheckFail(const std::string& error);
    void OnClickCloseFailLayer();
    void OnHide() override;

private:
    void OnCreate() override;
    /// The backend has spent the code by now, so the gift is paid even if the panel is gone.
    static void OnCheckSuccess(engine::Ref<GiftCodePanelController> panel, const GiftPack& gift);
    void ShowFailure(engine::Caption text);

    GiftCodeView view;
    int checkCount = 0;
};

}  // namespace economy
