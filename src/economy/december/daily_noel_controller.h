#pragma once

#include "engine/signal.h"
#include "engine/world.h"

namespace economy {

/// The home screen's button for the December calendar. It shows once the calendar has been introduced.
class DailyNoelController : public engine::Component, public engine::Single<DailyNoelController> {
public:
    static bool CheckLevelActive();

    /// Shows the button and points at it, the first time that the calendar is running; says whether it did.
    bool TryIntroduce();
    void SetActiveNoti();
    void OnClickOpen();

    /// As the window opens, with its empty room for an offer.
    engine::Signal<engine::Object&> onOfferSlot;

private:
    void OnCreate() override;

    engine::Ref<engine::Object> btnDaillyNoel, noti;
};

}  // namespace economy
