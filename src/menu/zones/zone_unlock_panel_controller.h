#pragma once

#include "core/ui_view.h"

namespace menu {

/// What the plane at the end of a zone has to offer.
struct ZoneOffer {
    enum class Kind {
        Locked,    ///< no further zone is open yet
        Next,      ///< `zone` is open
        Building,  ///< there is no further zone
    };

    Kind kind;
    int zone = 0;

    bool operator==(const ZoneOffer&) const = default;
};

/// Always the highest zone that the keys open, skipping any in between.
ZoneOffer OfferFor(int currentZone, int keys);

/// The popup that shows a `ZoneOffer`.
class ZoneUnlockPanelController : public core::UIView {
public:
    static void Spawn(engine::Object& parent, ZoneOffer offer);

    void OnClickGo();
    void OnClickFind();
    void OnHide() override;

private:
    void Init(ZoneOffer offer);
};

}  // namespace menu
